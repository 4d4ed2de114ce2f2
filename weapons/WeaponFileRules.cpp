#include "weapons/WeaponFileRules.h"

#include "core/ByteSearch.h"
#include "core/TextSearch.h"
#include "items/TextReplace.h"

#include <algorithm>

namespace quillet
{

namespace
{

// Every match taken out within the text itself, in one pass: each kept byte
// moves once, towards the front, and no second string is made.
std::string removeAll(std::string text, std::string_view what)
{
    std::size_t kept = text.find(what);
    if (kept == std::string::npos)
        return text;
    std::size_t read = kept + what.size();
    for (std::size_t match = text.find(what, read); match != std::string::npos; match = text.find(what, read)) {
        kept = static_cast<std::size_t>(
            std::copy(text.begin() + read, text.begin() + match, text.begin() + kept) - text.begin());
        read = match + what.size();
    }
    kept
        = static_cast<std::size_t>(std::copy(text.begin() + read, text.end(), text.begin() + kept) - text.begin());
    text.resize(kept);
    return text;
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
    // holds "weapons.ltx" still works. Made at its full length at once.
    const std::string_view own = "weapons.ltx";
    const auto pos = weaponsLtxPath.rfind(own);
    if (pos == std::string_view::npos)
        return std::string(weaponsLtxPath);
    std::string path;
    path.reserve(weaponsLtxPath.size() - own.size() + fileName.size());
    path.append(weaponsLtxPath.substr(0, pos)).append(fileName).append(weaponsLtxPath.substr(pos + own.size()));
    return path;
}

namespace
{

std::optional<std::int32_t> valueOfSlotLine(std::string_view line)
{
    // Every blank and tab goes, wherever it stands. Only the value after the
    // first "=" is kept, a number short enough for the string's own bytes.
    const std::string_view setting = line.substr(0, line.find(';'));
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::string value;
    for (const char c : setting.substr(equals + 1))
        if (c != ' ' && c != '\t')
            value += c;
    return textToInteger(value);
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
