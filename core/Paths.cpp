#include "core/Paths.h"

#include "core/AsciiCase.h"
#include "core/FileEdit.h"
#include "core/FileStamp.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <system_error>
#include <unordered_map>
#include <vector>

#ifdef _WIN32
#include "core/WindowsFiles.h"
#endif

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> parts;
    std::string current;
    auto flush = [&] {
        while (!current.empty() && current.back() == ' ')
            current.pop_back();
        if (!current.empty())
            parts.push_back(current);
        current.clear();
    };
    for (char c : path) {
        if (c == '\\' || c == '/')
            flush();
        else
            current += c;
    }
    flush();
    return parts;
}

// A folder's entries by their case-folded names, kept until the folder's own
// stamps change (a racily clean listing is read again, as files are).
struct Listing {
    FileStamp stamp;
    bool racy = true;
    std::unordered_map<std::string, std::string> byFoldedName;
};

struct Listings {
    std::mutex mutex;
    std::unordered_map<std::string, Listing> byFolder;
};

Listings& listings()
{
    static Listings instance;
    return instance;
}

// The entry of the folder whose name matches without regard to case, or the
// name itself when none does (a file about to be created keeps its spelling).
std::string findEntry(const fs::path& folder, const std::string& name)
{
    const fs::path listed = folder.empty() ? fs::path(".") : folder;
    const auto stamp = stampOf(listed);
    if (!stamp || !stamp->folder)
        return name;
    Listings& state = listings();
    const std::lock_guard lock(state.mutex);
    const auto [found, added] = state.byFolder.try_emplace(listed.string());
    Listing& listing = found->second;
    if (added || listing.racy || !(listing.stamp == *stamp)) {
        listing.byFoldedName.clear();
        std::error_code error;
        for (fs::directory_iterator it(listed, error), end; !error && it != end; it.increment(error)) {
            const std::string entry = it->path().filename().string();
            // The first entry in listing order wins, as a walk of the folder finds it.
            listing.byFoldedName.try_emplace(foldAsciiCase(entry), entry);
        }
        listing.stamp = *stamp;
        listing.racy = racilyClean(*stamp, wallClockNs());
    }
    const auto entry = listing.byFoldedName.find(foldAsciiCase(name));
    return entry == listing.byFoldedName.end() ? name : entry->second;
}

} // namespace

#ifdef _WIN32

fs::path nativePath(std::string_view path)
{
    return windows::widePath(path);
}

fs::path literalPath(std::string_view path)
{
    return nativePath(path);
}

#else

std::string literalNative(std::string_view path)
{
    const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    std::string native = absolute ? "/" : "";
    native.reserve(path.size() + 1);
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t separator = start;
        while (separator < path.size() && path[separator] != '\\' && path[separator] != '/')
            ++separator;
        std::string_view part = path.substr(start, separator - start);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty()) {
            if (!native.empty() && native.back() != '/')
                native += '/';
            native += part;
        }
        start = separator + 1;
    }
    return native;
}

fs::path literalPath(std::string_view path)
{
    return fs::path(literalNative(path));
}

fs::path nativePath(std::string_view path)
{
    fs::path direct = literalPath(path);
    std::error_code error;
    if (direct.empty() || direct == "/" || fs::exists(direct, error))
        return direct;
    // Usually only the last name is missing: its folder exists as written,
    // so that only this name needs a lookup, not every folder on the way.
    const fs::path name = direct.filename();
    if (name != "." && name != ".." && direct.has_parent_path() && fs::exists(direct.parent_path(), error))
        return direct.parent_path() / findEntry(direct.parent_path(), name.string());

    const bool absolute = !path.empty() && (path.front() == '/' || path.front() == '\\');
    fs::path resolved = absolute ? fs::path("/") : fs::path();
    for (const auto& part : splitComponents(path)) {
        fs::path exact = resolved / part;
        if (part == "." || part == ".." || fs::exists(exact, error))
            resolved = exact;
        else
            resolved /= findEntry(resolved, part);
    }
    return resolved;
}

#endif

void clearFolderListings()
{
    Listings& state = listings();
    const std::lock_guard lock(state.mutex);
    state.byFolder.clear();
}

bool isFile(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(nativePath(path), error);
}

std::optional<std::string> readFile(std::string_view path)
{
    const fs::path native = nativePath(path);
    std::error_code error;
    if (!fs::is_regular_file(native, error))
        return std::nullopt;
    std::ifstream in(native, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
        if (!in)
            return std::nullopt;
    }
    return bytes;
}

#ifdef _WIN32

fs::path programFolder()
{
    return windows::programFolder();
}

std::string gamePathOf(const fs::path& native)
{
    return windows::cp1251Path(native);
}

#else

fs::path programFolder()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : self.parent_path();
}

std::string gamePathOf(const fs::path& native)
{
    return native.string();
}

#endif

std::string executableFolder()
{
    return gamePathOf(programFolder() / "");
}

WriteResult copyFileAtomic(std::string_view from, std::string_view to)
{
    const auto bytes = readFile(from);
    if (!bytes)
        return WriteResult::failed(WriteFailure::Unreadable, "cannot read " + std::string(from));
    return replaceFile(to, *bytes);
}

namespace
{

std::mutex writeFoldersMutex;
std::vector<fs::path> writeFolders;

// The path with every link and ".." resolved, as far as it exists.
fs::path resolved(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    fs::path result = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : result;
}

} // namespace

bool insideFolder(const fs::path& path, const fs::path& folder)
{
    const fs::path inner = resolved(path);
    const fs::path outer = resolved(folder);
    auto innerPart = inner.begin();
    for (const auto& part : outer) {
        if (part.empty())
            continue; // the trailing separator of a folder path
        if (innerPart == inner.end() || *innerPart != part)
            return false;
        ++innerPart;
    }
    return true;
}

void setWriteFolders(std::vector<std::string> folders)
{
    std::vector<fs::path> native;
    for (const auto& folder : folders)
        if (!folder.empty())
            native.push_back(nativePath(folder));
    const std::lock_guard lock(writeFoldersMutex);
    writeFolders = std::move(native);
}

bool insideWriteFolders(const fs::path& path)
{
    std::vector<fs::path> folders;
    {
        const std::lock_guard lock(writeFoldersMutex);
        folders = writeFolders;
    }
    return folders.empty() || std::any_of(folders.begin(), folders.end(), [&](const fs::path& folder) {
        return insideFolder(path, folder);
    });
}

} // namespace quillet
