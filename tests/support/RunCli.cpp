#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace quillet::test
{

CliResult runCli(const std::string& arguments)
{
    char errorFile[] = "/tmp/quillet-cli-stderr-XXXXXX";
    const int errorFd = mkstemp(errorFile);
    const std::string command = std::string(QUILLET_CLI) + " " + arguments + " 2>" + errorFile;
    FILE* pipe = popen(command.c_str(), "r");
    CliResult result { {}, -1, {} };
    if (pipe) {
        std::array<char, 4096> buffer;
        while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
            result.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (errorFd >= 0) {
        close(errorFd);
        result.errors = readBytes(errorFile);
        unlink(errorFile);
    }
    return result;
}

} // namespace quillet::test
