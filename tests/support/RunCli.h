#pragma once
// Runs quillet-cli as a script would, for tests of its commands: started
// directly, without a shell, so every argument arrives exactly as given.

#include <filesystem>
#include <string>
#include <vector>

namespace quillet::test
{

struct CliResult {
    std::string output; // standard output only, as bytes
    int status;
    std::string errors; // standard error
};

// The blank-separated words of a text, for arguments written as one line.
std::vector<std::string> words(const std::string& text);

// Arguments are UTF-8 text.
CliResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);
CliResult runCli(const std::vector<std::string>& arguments);
// The blank-separated words of the line as the arguments; no shell, so a line
// holding quotes is refused (std::invalid_argument): pass a list instead.
CliResult runCli(const std::string& line);

} // namespace quillet::test
