#pragma once
// What tells one version of a file or folder from another, and the rule for
// when equal stamps prove nothing.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quillet
{

struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool regularFile = false;
    bool folder = false;
    bool operator==(const FileStamp&) const = default;
};

// The stamps of what is at the path, or nothing when nothing is there.
std::optional<FileStamp> stampOf(const std::filesystem::path& path);
// The same for a path's native text, without taking it apart into a path.
std::optional<FileStamp> stampOfNative(const std::filesystem::path::string_type& native);

// The wall clock in nanoseconds, on the clock of the file times.
std::int64_t wallClockNs();

// A version read (or listed) at readAtNs whose modification time lies less
// than two seconds before that may change again without changing its stamps:
// coarse file-system clocks (two seconds on FAT) keep the same time for a
// second edit. Such a version must be read again before it is trusted.
bool racilyClean(const FileStamp& stamp, std::int64_t readAtNs);

} // namespace quillet
