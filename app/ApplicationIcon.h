#pragma once
// The program's own icon: a quill over a sheet of the game's item parameters.

#include <QIcon>

namespace quillet
{

// Drawn at each call, in every size a window or task bar asks for.
QIcon applicationIcon();

} // namespace quillet
