// quillet-cli ltx: the profile file access as the editor uses it.

#include "cli/Commands.h"
#include "core/Profile.h"

#include <iostream>

namespace quillet::cli
{

int runLtx(const Options&, const Arguments& arguments)
{
    const std::string verb = arguments.empty() ? "" : arguments[0];
    if (verb == "get" && arguments.size() == 4) {
        std::cout << profile::readText(arguments[1], arguments[2], arguments[3]) << '\n';
        return 0;
    }
    if (verb == "getint" && arguments.size() == 5) {
        const std::int32_t fallback = std::stoi(arguments[4]);
        std::cout << profile::readInteger(arguments[1], arguments[2], arguments[3], fallback) << '\n';
        return 0;
    }
    if (verb == "set" && arguments.size() == 5) {
        if (profile::writeText(arguments[1], arguments[2], arguments[3], arguments[4]))
            return 0;
        std::cerr << "quillet-cli: could not write " << arguments[3] << " into [" << arguments[2] << "] of "
                  << arguments[1] << '\n';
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
