// The atomic replace of a game file on POSIX systems. The Windows one is in
// AtomicWriteWindows.cpp.
#ifndef _WIN32

#include "core/FileCache.h"
#include "core/Paths.h"

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a path finally names: a symbolic link (also a broken one, or a
// chain of them) stands for its target, which is what gets replaced, so that
// the link stays a link. Nothing when the links loop.
std::optional<fs::path> linkTarget(fs::path path, bool& followed)
{
    std::error_code error;
    followed = false;
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(path, error))
            return path;
        followed = true;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Makes the rename itself durable: a crash right after it keeps the new file.
void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WriteResult writeFileAtomic(std::string_view path, std::string_view bytes)
{
    bool link = false;
    const auto target = linkTarget(nativePath(path), link);
    if (!target)
        return WriteResult::systemFailure(ELOOP, "cannot follow the link " + std::string(path));
    if (link && !insideWriteFolders(*target))
        return WriteResult::failed(
            WriteFailure::OutsideGame, "the link leads outside the game folder, to " + target->string());

    struct stat existing {
    };
    const bool exists = ::stat(target->c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return WriteResult::failed(
            WriteFailure::NotAFile, "a folder or other non-file stands in the file's place");
    if (exists && (existing.st_mode & 0222) == 0)
        return WriteResult::failed(WriteFailure::ReadOnly, "the file is read-only");

    const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
    // A name of up to 255 bytes leaves room for the prefix and the suffix.
    const std::string name = target->filename().string().substr(0, 200);
    std::string temporary = (folder / (std::string(kTemporaryPrefix) + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return WriteResult::systemFailure(errno, "cannot create a file in " + folder.string());

    const mode_t mode = exists ? (existing.st_mode & 07777) : newFileMode();
    std::optional<WriteResult> failure;
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        failure = WriteResult::systemFailure(errno, "cannot write " + target->string());
    if (::close(fd) != 0 && !failure)
        failure = WriteResult::systemFailure(errno, "cannot write " + target->string());
    if (!failure && ::rename(temporary.c_str(), target->c_str()) != 0)
        failure = WriteResult::systemFailure(errno, "cannot replace " + target->string());
    if (failure) {
        ::unlink(temporary.c_str());
        return *failure;
    }
    syncFolder(folder);
    fileCache::noteWritten(path, std::string(bytes));
    return WriteResult::done();
}

} // namespace quillet

#endif
