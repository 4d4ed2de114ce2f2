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

// The entries of every texture line of a whole ui_icons_npc.xml, in file
// order: lines that hold `<texture id="` and not "without" (the "no outfit"
// picture belongs to no outfit). Built once per version of the file.
class NpcIconList
{
public:
    explicit NpcIconList(std::string_view bytes);
    const StringList& entries() const { return entries_; }

private:
    StringList entries_;
};

// The same for the later games' file, which wraps its texture lines in
// `<file name="ui\ui_icons_npc">` … `</file>` and comments lines out with
// `<!--` … `-->`: only the lines inside that element and outside comments.
class WrappedNpcIconList
{
public:
    explicit WrappedNpcIconList(std::string_view bytes);
    const StringList& entries() const { return entries_; }

private:
    StringList entries_;
};

} // namespace quillet
