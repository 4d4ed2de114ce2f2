#pragma once
// What quillet-cli takes from and gives to the system around it: UTF-8
// arguments and untranslated output on every system.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::cli
{

// The arguments after the program name as UTF-8. Windows hands a program its
// arguments in the ANSI code page, which loses every letter that code page
// lacks; they are read once here from the UTF-16 command line instead.
std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Standard output and error pass bytes as written: on Windows in binary mode,
// so that "\n" stays "\n" and the CSV's "\r\n" is not doubled, and a console
// shows the UTF-8 text as such.
void useUntranslatedOutput();

// A file or folder named on the command line, in the form the model keeps
// game paths: Windows-1251 bytes on Windows, the bytes as given elsewhere.
// Nothing when Windows-1251 cannot name it; the first such character is then
// put into *unmappable.
std::optional<std::string> gamePathArgument(std::string_view utf8, char32_t* unmappable = nullptr);

// "U+0416" for a character named in a message.
std::string codePoint(char32_t c);

} // namespace quillet::cli
