#pragma once
// The one converter between the game's Windows-1251 bytes and Unicode, used
// only where text meets a widget or a terminal.

#include <optional>
#include <string>
#include <string_view>

namespace quillet
{

std::u32string cp1251ToUnicode(std::string_view bytes);
std::string cp1251ToUtf8(std::string_view bytes);

// Windows-1251 bytes of the text, or nothing when a character has no byte in
// that code page; the first such character is stored in *unmappable.
std::optional<std::string> unicodeToCp1251(std::u32string_view text, char32_t* unmappable = nullptr);
std::optional<std::string> utf8ToCp1251(std::string_view utf8, char32_t* unmappable = nullptr);

} // namespace quillet
