#pragma once
// Most of the start is reading and parsing the game's files: the game view,
// the string tables, the NPC icon list. The file cache keeps what is parsed
// from each version of a file, so a worker thread started at the very top of
// main() does that reading for the game folder the settings file names while
// Qt loads and the window is built. The start sequence then runs on the main
// thread exactly as before, in the same order, and finds the files parsed;
// every file is still checked as it is then, so a file changed in between is
// read again.

#include <filesystem>
#include <thread>

namespace quillet
{

class EarlyGameRead
{
public:
    // Starts the worker; without a settings file or a stored game folder it
    // ends at once.
    explicit EarlyGameRead(const std::filesystem::path& programFolder);
    // Returns once the worker has ended, so that the start does not parse a
    // file a second time beside it.
    void wait();

private:
    std::jthread worker_; // joined at the latest when this ends
};

} // namespace quillet
