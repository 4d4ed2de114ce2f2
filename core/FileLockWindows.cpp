// The file lock on Windows. For now it takes no lock: LockFileEx on the file
// (or on a lock file beside it, since the replace renames over the file) is
// what it should do; the POSIX one is in FileLockPosix.cpp.
#ifdef _WIN32

#include "core/FileLock.h"

namespace quillet
{

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_)
{
    other.handle_ = nullptr;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void FileLock::release()
{
    handle_ = nullptr;
}

WriteResult FileLock::acquire(std::string_view, std::chrono::milliseconds)
{
    return WriteResult::done();
}

} // namespace quillet

#endif
