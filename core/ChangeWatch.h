#pragma once
// Proof that files are unchanged without taking the stamps of each. The
// folders from the root down to a file, and the file itself, are watched
// through the kernel's change notifications; a check is then one look at
// what the kernel queued. The kernel queues a change before the call that
// made it returns, so a change another program finished before a check is
// always among what the check reads.
//
// Watches are kept in periods: any notification about a watched name (a file
// changed, created, removed or renamed in a watched folder, letter case
// ignored, or a watched folder itself moved, removed or changed), a lost
// notification, or a change of what is mounted ends the period. A file
// watched in a period is unchanged while the period lasts; in the next one it
// is proven only once it is looked at and watched again.
//
// Not thread-safe: the file cache calls it under its lock.

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace quillet
{

class ChangeWatch
{
public:
    ChangeWatch() = default;
    ~ChangeWatch();
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

    // Watches what the absolute native path leads to: every folder on the way
    // and the file there, or, where the way ends early, the missing name in
    // the last folder. Returns the period from which on any change of it is
    // seen, or 0 when none can be proven: a relative path, a symbolic link
    // on the way, a file system whose notifications cannot be trusted (a
    // network or user-space one), or no watch to be had. Take the file's
    // stamps after this call, so that a change after them is seen.
    std::uint64_t watch(const std::filesystem::path::string_type& native);

    // The current period, after reading what the kernel queued: a file
    // watched in an earlier period may have changed.
    std::uint64_t period();

    // Drops every watch and starts a new period.
    void reset();

private:
    struct Watched {
        bool file = false;
        std::unordered_set<std::string> names; // a folder's entries that matter, case-folded
    };

    bool open();
    void endPeriod();
    int watchFolder(const std::string& folder);
    bool relevant(int descriptor, std::string_view name, std::uint32_t mask) const;

    int notify_ = -1;
    int mounts_ = -1;
    std::uint64_t period_ = 1;
    std::unordered_map<int, Watched> byDescriptor_;
    std::unordered_map<std::string, int> folders_; // watched in this period
    std::unordered_set<std::string> paths_; // watched whole in this period
};

} // namespace quillet
