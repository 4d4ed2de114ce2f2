/*
 * Replaces entities in one pass from left to right, copying the text between them unchanged. Each
 * "&" is paired with the next ";", and the name between them is tried first against the named
 * table, then as a numeric reference. What was decoded is not searched again, so "&amp;lt;"
 * becomes "&lt;" and stops there.
 */
#include "items/XmlEntities.h"

#include "core/Cp1251.h"

#include <optional>

namespace quillet
{

namespace
{

// Names match exactly, letter case included: "AMP" is not found and stays as written.
constexpr std::pair<std::string_view, char> kNamed[] = {
    { "amp", '&' },
    { "lt", '<' },
    { "gt", '>' },
    { "quot", '"' },
    { "apos", '\'' },
};

// The code point of "#NNN" or "#xHH", or nothing.
std::optional<char32_t> referencedCharacter(std::string_view name)
{
    // Two characters at least, so that front() below still has one to look at once the "#" is
    // gone.
    if (name.size() < 2 || name.front() != '#')
        return std::nullopt;
    name.remove_prefix(1);
    int base = 10;
    if (name.front() == 'x' || name.front() == 'X') {
        base = 16;
        name.remove_prefix(1);
    }
    // Eight digits fit into 32 bits even in base 16, so the sum below cannot wrap. The name is
    // empty here for "#x" without digits.
    if (name.empty() || name.size() > 8)
        return std::nullopt;
    char32_t code = 0;
    for (const char c : name) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        // For "#x41" the code goes from 4 to 4 * 16 + 1 = 65, the letter A.
        code = code * base + static_cast<char32_t>(digit);
    }
    if (code == 0 || code > 0x10FFFF)
        return std::nullopt;
    return code;
}

// The bytes an entity's name (between "&" and ";") stands for, or nothing.
std::optional<std::string> decoded(std::string_view name)
{
    for (const auto& [entity, character] : kNamed)
        if (name == entity)
            return std::string(1, character);
    const auto code = referencedCharacter(name);
    if (!code)
        return std::nullopt;
    const char32_t text[] = { *code };
    return unicodeToCp1251(std::u32string_view(text, 1));
}

} // namespace

std::string decodeXmlEntities(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos)
            break;
        result.append(text, pos, amp - pos);
        const std::size_t semicolon = text.find(';', amp + 1);
        // Entity names are short: a far ";" belongs to other text.
        const auto bytes = semicolon != std::string_view::npos && semicolon - amp <= 10
            ? decoded(text.substr(amp + 1, semicolon - amp - 1))
            : std::nullopt;
        if (bytes) {
            result += *bytes;
            pos = semicolon + 1;
        } else {
            // Only the "&" itself is used up, so an entity right behind it is still found: "&&lt;"
            // gives "&<".
            result += '&';
            pos = amp + 1;
        }
    }
    // Copies the tail after the last "&", or the whole text when it has none.
    result.append(text, pos);
    return result;
}

} // namespace quillet
