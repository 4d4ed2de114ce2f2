#pragma once
// Where each full-figure outfit picture lies in the NPC icon texture, read
// line by line from the game's ui_icons_npc.xml.

#include "core/TData.h"

#include <string>
#include <string_view>

namespace quillet
{

// The entries of one texture line (spaces, tabs and quotes removed): each block
// between "id=" and the next "width", with "x=" and "y=" made ";", so that
// `<texture id="npc_icon_x" x="0" y="384" width=...` gives "npc_icon_x;0;384".
StringList textureCoordinates(std::string_view line);

} // namespace quillet
