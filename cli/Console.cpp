/*
 * Hides the platform's differences in arguments, output and game paths from the commands: Windows
 * converts from and to its own encodings, elsewhere bytes pass through unchanged.
 */
#include "cli/Console.h"

#include <cstdio>

#ifdef _WIN32
#include "core/Cp1251.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// Needs the types of windows.h.
#include <shellapi.h>
#endif

namespace quillet::cli
{

#ifdef _WIN32

namespace
{

std::string toUtf8(const wchar_t* wide)
{
    // With length -1 the size counts the terminating NUL: "ab" gives 3. A failure gives 0, and the
    // buffer still gets one character so that pop_back() has something to remove.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating NUL
    return text;
}

} // namespace

std::vector<std::string> utf8Arguments(int, char*[])
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void useUntranslatedOutput()
{
    // Text already buffered has to leave under the old mode before the switch.
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

std::optional<std::string> gamePathArgument(std::string_view utf8, char32_t* unmappable)
{
    return utf8ToCp1251(utf8, unmappable);
}

#else

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    // With argc 0 both ends are argv, an empty range; otherwise the program name is skipped.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void useUntranslatedOutput()
{
}

std::optional<std::string> gamePathArgument(std::string_view utf8, char32_t*)
{
    return std::string(utf8);
}

#endif

std::string codePoint(char32_t c)
{
    char text[16];
    // Pads to four digits at least: 0x416 gives "U+0416", 0x1F600 gives "U+1F600".
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace quillet::cli
