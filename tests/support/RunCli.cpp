#include "support/RunCli.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace quillet::test
{

CliResult runCli(const std::string& arguments)
{
    const std::string command = std::string(QUILLET_CLI) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    CliResult result { {}, -1 };
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace quillet::test
