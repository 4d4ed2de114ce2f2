#pragma once
// The program's own icon: a quill over a sheet of the game's item parameters.

#include <QIcon>

namespace quillet
{

QIcon applicationIcon();

} // namespace quillet
