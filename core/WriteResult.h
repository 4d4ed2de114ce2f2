#pragma once
// What became of a write into a file: done, or why not. The reason is English
// text for the command line; the editor words its own message by the kind of
// failure (and by the system's error number where there is one).

#include <string>
#include <utility>

namespace quillet
{

enum class WriteFailure {
    None,
    System, // the system refused: systemError holds the error number
    ReadOnly, // the file has no write permission
    NotAFile, // a folder or something else stands in the file's place
    Busy, // another program held the file's lock for too long
    OutsideGame, // the path, or the link it is, leads outside the game folder
    Unreadable, // present but unreadable: what it holds could not be kept
    Refused, // a section, key or value that the file could not hold as given
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int systemError = 0;
    std::string reason;

    explicit operator bool() const { return failure == WriteFailure::None; }

    static WriteResult done() { return {}; }
    static WriteResult failed(WriteFailure failure, std::string reason, int systemError = 0)
    {
        return { failure, systemError, std::move(reason) };
    }
    // The system's error text for the number, as errno left it.
    static WriteResult systemFailure(int error, std::string_view action);
};

} // namespace quillet
