#pragma once
// The program's own icon: a quill over a sheet of the game's item parameters.

#include <QIcon>

namespace quillet
{

// Draws the icon's pictures on a worker, so that the main window finds them
// drawn: call once the application exists, before the window is built.
void startDrawingApplicationIcon();

// The pictures a started drawing made, else drawn now.
QIcon applicationIcon();

} // namespace quillet
