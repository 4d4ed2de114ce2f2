// The file lock on POSIX systems: flock on the file itself. The Windows one
// is in FileLockWindows.cpp.
#ifndef _WIN32

#include "core/FileLock.h"
#include "core/Paths.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet
{

namespace fs = std::filesystem;

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(other.fd_)
{
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release()
{
    // Closing the descriptor drops the lock.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

WriteResult FileLock::acquire(std::string_view path, std::chrono::milliseconds wait)
{
    release();
    const fs::path file = nativePath(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        // A missing file is locked through its folder: another writer may be
        // creating it.
        bool onFolder = false;
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            onFolder = true;
            fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (fd < 0)
            return WriteResult::systemFailure(errno, "cannot open " + file.string());

        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            if (error != EWOULDBLOCK) {
                ::close(fd);
                return WriteResult::systemFailure(error, "cannot lock " + file.string());
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                return WriteResult::failed(WriteFailure::Busy, "the file is locked by another program");
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(20000));
        }

        // Another writer may have replaced (or created) the file while this
        // one waited; then the lock held is on what the path no longer names.
        struct stat held {
        }, current {};
        const bool present = ::stat(file.c_str(), &current) == 0;
        const bool same = onFolder
            ? !present
            : present && ::fstat(fd, &held) == 0 && held.st_dev == current.st_dev && held.st_ino == current.st_ino;
        if (same) {
            fd_ = fd;
            return WriteResult::done();
        }
        ::close(fd);
    }
}

} // namespace quillet

#endif
