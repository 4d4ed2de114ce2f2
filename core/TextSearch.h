#pragma once
// Finding a text in a large one. The generic search looks for the first
// character and compares from there, which is slow when that character is
// common (every "s" of a file for "slot", every "<" of an XML file).

#include <string_view>

namespace quillet
{

// Where `what` first occurs in `text` at or after `from`, or npos.
std::size_t findText(std::string_view text, std::string_view what, std::size_t from = 0);

// The same, found through the first byte of `what`: faster than findText when
// that byte is rare in the text (the "<" of a string table's entries, the "#"
// of an include), where the generic search's setup costs more than it saves.
std::size_t findTextByFirstByte(std::string_view text, std::string_view what, std::size_t from = 0);

// The line around a position: from after the CR or LF before it to the CR,
// LF or end after it.
std::string_view lineAround(std::string_view text, std::size_t pos);

} // namespace quillet
