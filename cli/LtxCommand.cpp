// quillet-cli ltx: the profile file access as the editor uses it.

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/WriteReport.h"
#include "core/Profile.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <system_error>

namespace quillet::cli
{

namespace
{

// The whole text as a 32-bit integer; a default that is no number is a usage error.
bool isInteger(const std::string& text, std::int32_t& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

int runLtx(const Options&, const Arguments& given)
{
    // FILE names a game file: in the game's form, like every game path.
    Arguments arguments = given;
    if (arguments.size() >= 2) {
        char32_t unmappable = 0;
        const auto file = gamePathArgument(arguments[1], &unmappable);
        if (!file) {
            std::cerr << "quillet-cli: " << arguments[1] << ": a game file must be named in Windows-1251, "
                      << "which has no character " << codePoint(unmappable) << '\n';
            return 2;
        }
        arguments[1] = *file;
    }
    const std::string verb = arguments.empty() ? "" : arguments[0];
    if (verb == "get" && arguments.size() == 4) {
        std::cout << profile::readText(arguments[1], arguments[2], arguments[3]) << '\n';
        return 0;
    }
    std::int32_t fallback = 0;
    if (verb == "getint" && arguments.size() == 5 && isInteger(arguments[4], fallback)) {
        std::cout << profile::readInteger(arguments[1], arguments[2], arguments[3], fallback) << '\n';
        return 0;
    }
    if (verb == "set" && arguments.size() == 5) {
        const WriteResult written = profile::writeText(arguments[1], arguments[2], arguments[3], arguments[4]);
        if (written)
            return 0;
        std::cerr << "quillet-cli: could not write " << arguments[3] << " into [" << arguments[2] << "] of "
                  << given[1] << ": " << describe(written) << '\n';
        return 1;
    }
    if (verb == "sections" && arguments.size() == 2) {
        for (const auto& name : profile::listSections(arguments[1]))
            std::cout << name << '\n';
        return 0;
    }
    std::cerr << "quillet-cli: usage: ltx get|getint|set|sections ... (see --help)\n";
    return 2;
}

} // namespace quillet::cli
