#pragma once
// The game's XML reader splices `#include "path"` lines into a string table
// before it parses it: a line that starts with "#" and holds "#include" is
// replaced by the lines of the file named between its first pair of double
// quotes. The path is relative to the folder of the table the game was asked
// for, for includes inside included files too; letter case is ignored.

#include <string>
#include <string_view>

namespace quillet
{

// True when some line of the text is such an include.
bool holdsXmlInclude(std::string_view bytes);

// The text of the table file (a game path) with every include replaced by
// what it names, lines joined with CR LF. An include that cannot be read, or
// that names a file already being spliced (a cycle, on which the game would
// never end), adds nothing.
std::string spliceXmlIncludes(std::string_view bytes, const std::string& file);

} // namespace quillet
