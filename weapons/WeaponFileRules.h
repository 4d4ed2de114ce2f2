#pragma once
// How weapons.ltx names its weapon files and how a weapon file tells its slot
// and its section: the rules of the game's own layout that the scan relies on.

#include "core/TData.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet
{

// The file name of an include line: double quotes, spaces and "#include"
// removed. Tabs and comments stay, so such lines name files that do not exist.
std::string includeFileName(std::string_view includeLine);

// The include name put in place of the file name of weapons.ltx: names are
// relative to its folder and may lead into subfolders.
std::string includePath(std::string_view weaponsLtxPath, std::string_view fileName);

// The value of the first line that starts with "slot" (comment cut, spaces and
// tabs removed, the integer after the first "="), or nothing when there is no
// such line or it has no "=".
std::optional<std::int32_t> slotValue(const StringList& lines);
// The same over a whole file's bytes, whose lines end at CR, LF or CR LF.
std::optional<std::int32_t> slotValue(std::string_view bytes);

// The section named after the weapon file: w_ak74.ltx holds wpn_ak74, and the
// game spells a few names differently from their files (w_ups.ltx: wpn_usp).
std::string weaponSectionName(std::string_view path);

} // namespace quillet
