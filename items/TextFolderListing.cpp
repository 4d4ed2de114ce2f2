#include "items/TextFolderListing.h"

#include "core/AsciiCase.h"
#include "core/FileCache.h"
#include "core/FileStamp.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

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

Listing list(const fs::path& folder)
{
    Listing listing;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code linkError;
        if (it->is_symlink(linkError) || linkError)
            listing.whole = false;
        if (it->is_regular_file(error) && foldAsciiCase(name).ends_with(".xml"))
            listing.names.push_back(name);
    }
    if (error)
        listing.whole = false;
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
