#pragma once
// Splitting loaded text into lines. The game's files exist with CR LF, CR and
// LF line ends, so each of them ends a line; CR LF is one break, and no empty
// line follows a final line end.

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

std::vector<std::string> splitLines(std::string_view text);

// Where the game's reader sees a comment start: the first ";" or "//" that
// is not inside a pair of double quotes; npos when there is none.
std::size_t commentStart(std::string_view text);
// The same within bytes[first, end), end when there is none: the bytes may
// go on past end, and are read in windows that reach past it.
std::size_t commentStartWithin(std::string_view bytes, std::size_t first, std::size_t end);

// True when a written value holding this text would not read back whole: it
// holds ";" or "//", which start a comment in the game's files (inside double
// quotes too, as the game's older readers take them).
bool holdsCommentMark(std::string_view text);

// The text before the comment, then blanks trimmed from both ends, then tabs:
// how the game's values are cleaned where they are used as values.
std::string cleanValue(std::string_view text);
// The same, cut within the string given: a value just read is cleaned
// without a second copy of it.
std::string cleanValueOf(std::string text);

} // namespace quillet
