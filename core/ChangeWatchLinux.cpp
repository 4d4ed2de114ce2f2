#ifdef __linux__

#include "core/ChangeWatch.h"

#include "core/AsciiCase.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace quillet
{

namespace
{

// What changes a folder's entries or the folder itself. A change inside a
// watched file is seen by the file's own watch.
constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
// The file's own watch sees a change made through any of its names (a hard
// link in another folder too), which its folder's watch would not.
constexpr std::uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW;

// File systems that queue a notification for every change, made on this
// machine, as the change is made. Network file systems (NFS, SMB, 9p) and
// user-space ones (FUSE: sshfs, ntfs-3g) do not see changes made elsewhere, so
// files on them, and on any type not listed, are checked by their stamps.
bool notificationsTrusted(const std::string& path)
{
    struct statfs info {
    };
    if (::statfs(path.c_str(), &info) != 0)
        return false;
    switch (static_cast<std::uint32_t>(info.f_type)) {
    case 0xEF53: // ext2, ext3, ext4
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0x01021994: // tmpfs
    case 0x858458F6: // ramfs
    case 0x794C7630: // overlayfs, as containers mount it
    case 0xF2F52010: // f2fs
    case 0x52654973: // reiserfs
    case 0x3153464A: // jfs
    case 0x2FC12FC1: // zfs
    case 0xCA451A4E: // bcachefs
    case 0x3434: // nilfs2
    case 0x4D44: // vfat, msdos
    case 0x2011BAB0: // exfat
    case 0x7366746E: // ntfs3, the kernel's own NTFS
    case 0x482B: // hfsplus
    case 0x73717368: // squashfs
    case 0x9660: // iso9660
        return true;
    default:
        return false;
    }
}

} // namespace

ChangeWatch::~ChangeWatch()
{
    reset();
    if (mounts_ >= 0)
        ::close(mounts_);
}

bool ChangeWatch::open()
{
    if (notify_ >= 0)
        return true;
    // A mount over a watched folder changes what a path means without any
    // notification about a name; the mount table says so instead.
    if (mounts_ < 0)
        mounts_ = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (mounts_ < 0)
        return false;
    notify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return notify_ >= 0;
}

void ChangeWatch::reset()
{
    if (notify_ >= 0)
        ::close(notify_); // drops every watch and whatever is still queued
    notify_ = -1;
    byDescriptor_.clear();
    endPeriod();
}

void ChangeWatch::endPeriod()
{
    // The kernel's watches stay: a folder or file watched again is found by
    // its path, and one still watched keeps its descriptor (dropping watches
    // costs the kernel far more than keeping them). What is watched in the
    // new period is only what is looked at again.
    folders_.clear();
    paths_.clear();
    ++period_;
}

int ChangeWatch::watchFolder(const std::string& folder)
{
    const auto known = folders_.find(folder);
    if (known != folders_.end())
        return known->second;
    const int descriptor = ::inotify_add_watch(notify_, folder.c_str(), kFolderEvents);
    if (descriptor < 0 || !notificationsTrusted(folder))
        return -1;
    folders_.emplace(folder, descriptor);
    byDescriptor_[descriptor]; // a folder reached by two paths (a bind mount) keeps one descriptor
    return descriptor;
}

std::uint64_t ChangeWatch::watch(const std::string& native)
{
    if (native.empty() || native.front() != '/')
        return 0;
    const std::uint64_t current = period();
    if (paths_.contains(native))
        return current;
    if (!open())
        return 0;

    // Walked from the root down: each folder is watched before its entry is
    // looked at, so that a change of the entry after the look is queued.
    std::string folder = "/";
    int descriptor = watchFolder(folder);
    if (descriptor < 0)
        return 0;
    std::vector<std::pair<std::string, int>> above; // for ".."
    std::size_t start = 1;
    while (start <= native.size()) {
        std::size_t end = native.find('/', start);
        if (end == std::string::npos)
            end = native.size();
        const std::string_view part(native.data() + start, end - start);
        const bool last = end == native.size();
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // The folder was looked at and is no link: its ".." is the one above.
            if (!above.empty()) {
                std::tie(folder, descriptor) = above.back();
                above.pop_back();
            }
            continue;
        }
        byDescriptor_[descriptor].names.insert(foldAsciiCase(part));
        std::string entry = folder == "/" ? "/" + std::string(part) : folder + "/" + std::string(part);
        struct stat status {
        };
        if (::lstat(entry.c_str(), &status) != 0) {
            // Missing: its name in the folder is watched, so it is seen coming.
            if (errno != ENOENT && errno != ENOTDIR)
                return 0;
            break;
        }
        if (S_ISLNK(status.st_mode))
            return 0; // what a link leads to lies outside the watched folders
        if (last && S_ISREG(status.st_mode)) {
            const int file = ::inotify_add_watch(notify_, entry.c_str(), kFileEvents);
            if (file < 0 || !notificationsTrusted(entry))
                return 0;
            byDescriptor_[file].file = true;
            break;
        }
        if (!S_ISDIR(status.st_mode))
            break; // the way ends here; its name is watched
        above.emplace_back(std::move(folder), descriptor);
        folder = std::move(entry);
        descriptor = watchFolder(folder);
        if (descriptor < 0)
            return 0;
    }
    paths_.insert(native);
    return current;
}

std::uint64_t ChangeWatch::period()
{
    if (notify_ < 0)
        return period_;
    std::array<pollfd, 2> looks { pollfd { notify_, POLLIN, 0 }, pollfd { mounts_, POLLPRI, 0 } };
    if (::poll(looks.data(), looks.size(), 0) < 0) {
        reset();
        return period_;
    }
    bool changed = (looks[1].revents & (POLLPRI | POLLERR)) != 0;
    if ((looks[0].revents & POLLIN) == 0) {
        if (changed)
            endPeriod();
        return period_;
    }
    // Read to the end even after a relevant one: what was queued before the
    // new period starts is covered by looking at everything again.
    alignas(inotify_event) std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t got = ::read(notify_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            break;
        if (got <= 0) {
            reset();
            return period_;
        }
        for (ssize_t at = 0; at < got;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            changed = changed
                || relevant(event.wd, event.len == 0 ? std::string_view() : std::string_view(name), event.mask);
            if ((event.mask & IN_IGNORED) != 0)
                byDescriptor_.erase(event.wd); // the kernel dropped it: its file or folder is gone
        }
    }
    if (changed)
        endPeriod();
    return period_;
}

bool ChangeWatch::relevant(int descriptor, std::string_view name, std::uint32_t mask) const
{
    if ((mask & IN_Q_OVERFLOW) != 0)
        return true; // notifications were lost
    const auto watched = byDescriptor_.find(descriptor);
    if (watched == byDescriptor_.end() || watched->second.file || name.empty())
        return true; // the file, or the watched folder itself
    return watched->second.names.contains(foldAsciiCase(name));
}

} // namespace quillet

#endif
