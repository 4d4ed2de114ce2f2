#include "core/FileStamp.h"

#include <chrono>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quillet
{

namespace
{

constexpr std::int64_t kClockResolutionNs = 2'000'000'000;

} // namespace

#ifdef _WIN32

std::optional<FileStamp> stampOf(const std::filesystem::path& path)
{
    // Windows has no inode or change time here: size and write time only.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        return std::nullopt;
    FileStamp stamp;
    stamp.regularFile = std::filesystem::is_regular_file(status);
    stamp.folder = std::filesystem::is_directory(status);
    if (stamp.regularFile)
        stamp.size = std::filesystem::file_size(path, error);
    const auto written = std::filesystem::last_write_time(path, error);
    stamp.modifiedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::clock_cast<std::chrono::system_clock>(written).time_since_epoch())
                           .count();
    return stamp;
}

#else

std::optional<FileStamp> stampOf(const std::filesystem::path& path)
{
    struct stat status {
    };
    if (::stat(path.c_str(), &status) != 0)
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
