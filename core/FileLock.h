#pragma once
// The write lock of one game file, so that two writers (two editor windows,
// the editor and a script) never both read the same content and overwrite
// each other's change. It is advisory: it binds the programs that take it.

#include "core/WriteResult.h"

#include <chrono>
#include <string_view>

namespace quillet
{

// How long a writer waits for another one before it gives up.
inline constexpr std::chrono::milliseconds kLockWait { 3000 };

class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;

    // Takes the lock of the file, or of its folder while the file does not
    // exist, waiting up to `wait` for another holder; fails as Busy after
    // that. The lock is on the file that the path names when it is taken: a
    // replace by another writer while this one waited is noticed, and the
    // lock is taken again on the new file.
    WriteResult acquire(std::string_view path, std::chrono::milliseconds wait = kLockWait);
    void release();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

} // namespace quillet
