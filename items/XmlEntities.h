#pragma once
// The character references and the five standard entities of XML text, as the
// game's XML reader decodes them in its string tables.

#include <string>
#include <string_view>

namespace quillet
{

// Windows-1251 text with "&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&#NNN;"
// and "&#xHH;" replaced by their characters. A reference to a character that
// Windows-1251 has no byte for, or to none at all, and any other "&" stay as
// written.
std::string decodeXmlEntities(std::string_view text);

} // namespace quillet
