/*
 * Spawns a program with its standard output on a pipe, reads the pipe to its end, then waits for
 * the child and takes its exit status and processor times from that one wait. The line callback
 * runs on the calling thread between reads, so a slow callback delays the time stamps of later
 * lines.
 */
#include "ChildProcess.h"

#include <chrono>
#include <cstdio>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quillet::test
{

namespace
{

double secondsOf(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

} // namespace

ChildRun runChild(const std::vector<std::string>& arguments,
    const std::function<void(const std::string& line, double seconds)>& onLine)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawn finds the end of the arguments by this null; the other pointers borrow the
    // caller's strings.
    argv.push_back(nullptr);

    // Taken before the spawn, so creating the process counts in every time.
    const auto started = std::chrono::steady_clock::now();
    const auto elapsed
        = [&started] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    ChildRun run;
    FILE* output = ::fdopen(pipeEnds[0], "r");
    std::string line;
    // End of file comes only when no write end is open any more, which is why the parent closed
    // its own copy above.
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        run.output += static_cast<char>(c);
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (onLine)
            onLine(line, elapsed());
        line.clear();
    }
    std::fclose(output);
    int status = 0;
    rusage usage {};
    ::wait4(child, &status, 0, &usage);
    run.wallSeconds = elapsed();
    run.processorSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    // A child ended by a signal has no exit code and gives -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace quillet::test
