#include "core/FileStamp.h"

#include <chrono>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace quillet
{

namespace
{

constexpr std::int64_t kClockResolutionNs = 2'000'000'000;

} // namespace

#ifdef _WIN32

namespace
{

// FILETIME counts 100 ns from 1601; the stamps count ns from 1970.
std::int64_t unixNs(LARGE_INTEGER fileTime)
{
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000;
    return (fileTime.QuadPart - kFrom1601To1970) * 100;
}

} // namespace

std::optional<FileStamp> stampOfNative(const std::filesystem::path::string_type& native)
{
    // Opened for its attributes only (no read access, so nothing is locked);
    // a folder needs backup semantics to be opened at all.
    const HANDLE handle
        = CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    FILE_BASIC_INFO times {};
    const bool known = GetFileInformationByHandle(handle, &info)
        && GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    // The volume and the file index stand for device and inode; NTFS keeps a
    // change time as POSIX does, moved by every write and attribute change.
    FileStamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    stamp.modifiedNs = unixNs(times.LastWriteTime);
    stamp.changedNs = unixNs(times.ChangeTime);
    stamp.folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    stamp.regularFile = !stamp.folder && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    return stamp;
}

#else

std::optional<FileStamp> stampOfNative(const std::filesystem::path::string_type& native)
{
    struct stat status {
    };
    if (::stat(native.c_str(), &status) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(status.st_dev);
    stamp.inode = static_cast<std::uint64_t>(status.st_ino);
    stamp.size = static_cast<std::uint64_t>(status.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    stamp.changedNs = static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    stamp.regularFile = S_ISREG(status.st_mode);
    stamp.folder = S_ISDIR(status.st_mode);
    return stamp;
}

#endif

std::optional<FileStamp> stampOf(const std::filesystem::path& path)
{
    return stampOfNative(path.native());
}

std::int64_t wallClockNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool racilyClean(const FileStamp& stamp, std::int64_t readAtNs)
{
    return readAtNs - stamp.modifiedNs < kClockResolutionNs;
}

} // namespace quillet
