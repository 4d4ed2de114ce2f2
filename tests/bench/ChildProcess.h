#pragma once
// Starts a program as a user would, with this process's environment, and
// measures it from the outside.

#include <functional>
#include <string>
#include <vector>

namespace quillet::test
{

struct ChildRun {
    std::string output; // what it wrote to its standard output
    double wallSeconds = 0; // from its start to its end
    double processorSeconds = 0; // user and system time of all its threads
    int exitStatus = -1;
};

// Runs the program (the first argument, a path) to its end. Each line it
// writes is passed to onLine as it arrives, with the seconds since its start.
ChildRun runChild(const std::vector<std::string>& arguments,
    const std::function<void(const std::string& line, double seconds)>& onLine = {});

} // namespace quillet::test
