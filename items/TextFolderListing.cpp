#include "items/TextFolderListing.h"

#include "core/AsciiCase.h"
#include "core/FileCache.h"
#include "core/FileStamp.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#ifndef _WIN32
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace quillet
{

namespace
{

namespace fs = std::filesystem;

struct Listing {
    std::vector<std::string> names;
    // Whether the listing proves what a later one would give while the
    // folder keeps its stamps: listed to its end, without a link among its
    // entries (what a link leads to changes without the folder).
    bool whole = true;
};

bool isXmlName(std::string_view name)
{
    return name.size() >= 4 && equalsIgnoreAsciiCase(name.substr(name.size() - 4), ".xml");
}

#ifdef _WIN32

void listInto(const fs::path& folder, Listing& listing)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code linkError;
        if (it->is_symlink(linkError) || linkError)
            listing.whole = false;
        if (it->is_regular_file(error) && isXmlName(name))
            listing.names.push_back(name);
    }
    if (error)
        listing.whole = false;
}

#else

// The system's listing, whose entries name their type: a look at an entry
// only for a link (where it leads) or an entry of no told type.
void listInto(const fs::path& folder, Listing& listing)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries) {
        listing.whole = false;
        return;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (!entry) {
            if (errno != 0)
                listing.whole = false;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool link = entry->d_type == DT_LNK;
        bool regular = entry->d_type == DT_REG;
        struct stat status {
        };
        if (entry->d_type == DT_UNKNOWN) {
            if (::fstatat(::dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                listing.whole = false;
            else {
                link = S_ISLNK(status.st_mode);
                regular = S_ISREG(status.st_mode);
            }
        }
        if (link) {
            listing.whole = false;
            regular = ::fstatat(::dirfd(entries), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        if (regular && isXmlName(name))
            listing.names.emplace_back(name);
    }
    ::closedir(entries);
}

#endif

Listing list(const fs::path& folder)
{
    Listing listing;
    listInto(folder, listing);
    // Ordered as their folded names compare, without folding copies of them.
    std::sort(listing.names.begin(), listing.names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(foldAscii(x)) < static_cast<unsigned char>(foldAscii(y));
        });
    });
    return listing;
}

struct Kept {
    std::uint64_t batch = 0;
    FileStamp stamp;
    std::vector<std::string> names;
};

std::mutex keptMutex;
// By folder: the listing of the read batch it was made in.
std::unordered_map<fs::path::string_type, Kept> kept;

} // namespace

std::vector<std::string> xmlFilesIn(const fs::path& folder)
{
    const std::uint64_t batch = fileCache::batchMark().batch;
    // Taken before the listing: a change while it is listed moves them.
    const std::optional<FileStamp> stamp = batch != 0 ? stampOf(folder) : std::nullopt;
    const bool keepable = stamp && stamp->folder && !racilyClean(*stamp, wallClockNs());
    if (keepable) {
        const std::lock_guard lock(keptMutex);
        const auto found = kept.find(folder.native());
        if (found != kept.end() && found->second.batch == batch && found->second.stamp == *stamp)
            return found->second.names;
    }
    Listing listing = list(folder);
    if (keepable && listing.whole) {
        const std::lock_guard lock(keptMutex);
        kept[folder.native()] = Kept { batch, *stamp, listing.names };
    }
    return std::move(listing.names);
}

} // namespace quillet
