/*
 * Starts a program as a child process and collects its standard output, exit status and standard
 * error. Output comes through a pipe that is read to its end before the wait for the exit; errors
 * go to a temporary file that is read and deleted afterwards, and standard input is the null
 * device. There is one runProgram for Windows and one for POSIX systems, and both runCli forms end
 * in it.
 */
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <array>
#include <atomic>
#include <random>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace quillet::test
{

namespace
{

// Where one run's standard error goes, read back once it ended.
std::filesystem::path errorFilePath()
{
    // The seed tells runs of the test program apart, the counter tells calls within one run apart,
    // so tests running side by side do not share a file.
    static std::atomic<unsigned> counter { 0 };
    static const auto seed = std::random_device()();
    return std::filesystem::temp_directory_path()
        / ("quillet-cli-stderr-" + std::to_string(seed) + "-" + std::to_string(counter++));
}

std::string takeErrors(const std::filesystem::path& file)
{
    // A file that was never created, as when the start failed early, reads as empty text.
    std::error_code error;
    std::string bytes = std::filesystem::exists(file, error) ? readBytes(file) : std::string();
    std::filesystem::remove(file, error);
    return bytes;
}

} // namespace

#ifdef _WIN32

namespace
{

std::wstring toWide(const std::string& utf8)
{
    // The first call measures, the second converts. The length is passed, so no terminating zero
    // is counted; empty text gives size 0 and an empty result.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// One argument quoted so that the C runtime's command-line parser gives it
// back unchanged: backslashes are literal except before a quote.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and one more escapes the quote: one backslash and
        // a quote become three backslashes and a quote. Before other characters the count stays as
        // it was.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Trailing backslashes stand before the closing quote, so they are doubled to keep it from
    // being escaped.
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

} // namespace

CliResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    CliResult result { {}, -1, {} };
    std::wstring commandLine = quoted(program.wstring());
    for (const auto& argument : arguments)
        commandLine += L" " + quoted(toWide(argument));

    SECURITY_ATTRIBUTES inherit { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    // The pipe was made with both ends inheritable; the read end is to stay with this process.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    const std::filesystem::path errorFile = errorFilePath();
    HANDLE errors = CreateFileW(errorFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
        FILE_ATTRIBUTE_NORMAL, nullptr);

    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = writeEnd;
    startup.hStdError = errors;
    PROCESS_INFORMATION process {};
    // A start that fails (a busy Wine may fail one) is tried again a few
    // times; the reason of the last failure goes with the result.
    BOOL started = FALSE;
    DWORD startError = 0;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0)
            Sleep(500);
        // CreateProcessW may write to the command line, so it gets the string's own buffer.
        started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
            nullptr, nullptr, &startup, &process);
        startError = started ? 0 : GetLastError();
    }
    // The parent's copy of the write end must be closed, or the read loop below would never see
    // the end of the output.
    CloseHandle(writeEnd);
    CloseHandle(nul);
    CloseHandle(errors);
    if (started) {
        // Read before waiting: a child that fills the pipe blocks until someone reads, and would
        // never exit.
        std::array<char, 4096> buffer;
        DWORD n = 0;
        while (ReadFile(readEnd, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) && n > 0)
            result.output.append(buffer.data(), n);
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code))
            result.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(readEnd);
    result.errors = takeErrors(errorFile);
    if (!started)
        result.errors
            += "cannot start " + program.string() + ": system error " + std::to_string(startError) + "\n";
    return result;
}

#else

CliResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    CliResult result { {}, -1, {} };
    // The array holds pointers into name and copies, so both must outlive the call, and copies
    // must not grow once its elements are pointed to.
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    std::vector<std::string> copies = arguments;
    for (auto& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child in the order added: the pipe's write end becomes standard
    // output before its original descriptor is closed.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string errorFile = errorFilePath().string();
    posix_spawn_file_actions_addopen(
        &actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, name.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        std::array<char, 4096> buffer;
        ssize_t n = 0;
        while ((n = ::read(pipeEnds[0], buffer.data(), buffer.size())) > 0)
            result.output.append(buffer.data(), static_cast<std::size_t>(n));
        int status = 0;
        // A child ended by a signal has no exit status, so -1 stays.
        if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
            result.status = WEXITSTATUS(status);
    }
    ::close(pipeEnds[0]);
    result.errors = takeErrors(errorFile);
    return result;
}

#endif

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

CliResult runCli(const std::vector<std::string>& arguments)
{
    return runProgram(QUILLET_CLI, arguments);
}

CliResult runCli(const std::string& line)
{
    // Splitting at blanks would pass the quotes on as text: a quoted "a b" would become two
    // arguments, each with one quote in it.
    if (line.find_first_of("'\"") != std::string::npos)
        throw std::invalid_argument("quotes in a quillet-cli line; pass the arguments as a list: " + line);
    return runCli(words(line));
}

} // namespace quillet::test
