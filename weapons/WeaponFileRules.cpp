#include "weapons/WeaponFileRules.h"

#include "core/ByteSearch.h"
#include "core/TextSearch.h"
#include "items/TextReplace.h"

namespace quillet
{

namespace
{

std::string removeAll(std::string text, std::string_view what)
{
    return replaceAll(std::move(text), what, "");
}

} // namespace

std::string includeFileName(std::string_view includeLine)
{
    // Quotes and blanks go first, in one pass, then every "#include" of what is left.
    std::string name;
    name.reserve(includeLine.size());
    for (const char c : includeLine)
        if (c != '"' && c != ' ')
            name += c;
    return removeAll(std::move(name), "#include");
}

std::string includePath(std::string_view weaponsLtxPath, std::string_view fileName)
{
    // Only the file name itself is replaced, so a game folder whose own name
    // holds "weapons.ltx" still works.
    std::string path(weaponsLtxPath);
    const std::string_view own = "weapons.ltx";
    const auto pos = path.rfind(own);
    if (pos != std::string::npos)
        path.replace(pos, own.size(), fileName);
    return path;
}

namespace
{

std::optional<std::int32_t> valueOfSlotLine(std::string_view line)
{
    // Every blank and tab goes, wherever it stands.
    std::string setting;
    setting.reserve(line.size());
    for (const char c : line.substr(0, line.find(';')))
        if (c != ' ' && c != '\t')
            setting += c;
    const auto equals = setting.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return textToInteger(std::string_view(setting).substr(equals + 1));
}

} // namespace

std::optional<std::int32_t> slotValue(const StringList& lines)
{
    for (const auto& line : lines)
        if (line.starts_with("slot"))
            return valueOfSlotLine(line);
    return std::nullopt;
}

std::optional<std::int32_t> slotValue(std::string_view bytes)
{
    // The first "slot" that starts a line (at the file's start or after a CR
    // or LF), found by the wide search for the word in either case, which
    // passes over the lines' bytes many at a time.
    constexpr std::string_view kSlot = "slot";
    for (std::size_t pos = nextIgnoringAsciiCase(bytes, kSlot, 0); pos < bytes.size();
         pos = nextIgnoringAsciiCase(bytes, kSlot, pos + 1))
        if (bytes.substr(pos, kSlot.size()) == kSlot
            && (pos == 0 || bytes[pos - 1] == '\r' || bytes[pos - 1] == '\n'))
            return valueOfSlotLine(lineAround(bytes, pos));
    return std::nullopt;
}

std::string weaponSectionName(std::string_view path)
{
    const auto folderEnd = path.find_last_of("\\/");
    std::string_view name = folderEnd == std::string_view::npos ? path : path.substr(folderEnd + 1);
    name = name.substr(0, name.rfind('.'));
    return replaceAll(replaceAll(replaceAll(std::string(name), "w_", "wpn_"), "ups", "usp"), "rg6", "rg-6");
}

} // namespace quillet
