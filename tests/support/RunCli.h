#pragma once
// Runs quillet-cli as a script would, for tests of its commands.

#include <string>

namespace quillet::test
{

struct CliResult {
    std::string output; // standard output
    int status;
    std::string errors; // standard error
};

// The arguments go to the shell as written: quote what needs it.
CliResult runCli(const std::string& arguments);

} // namespace quillet::test
