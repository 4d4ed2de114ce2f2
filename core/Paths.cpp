#include "core/Paths.h"

#include "core/ByteSearch.h"
#include "core/FileEdit.h"
#include "core/FileStamp.h"
#include "core/NameTable.h"
#include "core/ReadBatch.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <span>
#include <system_error>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#ifdef _WIN32
#include "core/WindowsFiles.h"
#else
#include <dirent.h>
#endif

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

// A folder's entries by their names without regard to ASCII case, kept
// until the folder's own stamps change (a racily clean listing is read again,
// as files are). Within a read batch a folder is checked once, as a file is:
// a listing made or checked in it is taken as it is for the rest of the
// batch. The names are kept end to end and looked up through a table of
// views of them hashed without regard to case: a listing costs no folded
// copy and no allocation per entry, and a lookup none at all.
struct Listing {
    FileStamp stamp;
    bool racy = true;
    std::uint64_t checkedInBatch = 0;
    std::vector<char> names;
    NameTable<std::string_view, NameCase::IgnoreAscii> byName;

    // The first entry in listing order wins, as a walk of the folder finds it.
    void take(std::span<const std::pair<std::size_t, std::size_t>> places)
    {
        byName = {};
        byName.reserve(places.size());
        for (const auto& [start, size] : places) {
            const std::string_view name(names.data() + start, size);
            byName.tryEmplace(name, name);
        }
    }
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

#ifndef _WIN32

// The entry of the folder (native text, empty for the current folder) whose
// name matches without regard to case, or nothing; folderStamp: the folder's
// own stamps, just taken.
std::optional<std::string> entryIn(const std::string& folder, const FileStamp& folderStamp, std::string_view name)
{
    const std::string listed = folder.empty() ? std::string(".") : folder;
    Listings& state = listings();
    const std::lock_guard lock(state.mutex);
    const auto [found, added] = state.byFolder.try_emplace(listed);
    Listing& listing = found->second;
    const std::uint64_t batch = currentReadBatch();
    const bool checked = batch != 0 && listing.checkedInBatch == batch;
    if (!checked && (added || listing.racy || !(listing.stamp == folderStamp))) {
        listing.names.clear();
        // The system's listing, as a directory iterator walks it, without a
        // path made and taken apart for every entry.
        std::vector<std::pair<std::size_t, std::size_t>> places;
        if (DIR* folderEntries = ::opendir(listed.c_str())) {
            while (const dirent* entry = ::readdir(folderEntries)) {
                const std::string_view name = entry->d_name;
                if (name != "." && name != "..") {
                    places.emplace_back(listing.names.size(), name.size());
                    listing.names.insert(listing.names.end(), name.begin(), name.end());
                }
            }
            ::closedir(folderEntries);
        }
        listing.take(places);
        listing.stamp = folderStamp;
        listing.racy = racilyClean(folderStamp, wallClockNs());
    }
    listing.checkedInBatch = batch;
    const std::string_view* entry = listing.byName.find(name);
    if (!entry)
        return std::nullopt;
    return std::string(*entry);
}

// What a folder listed or checked in this thread's read batch says of a
// name, with no look at the disk: nothing when the batch has not seen the
// folder; else its stamps and whether the name is there in any letter case.
struct ListedInBatch {
    FileStamp folderStamp;
    bool named = false;
};
std::optional<ListedInBatch> listedInBatch(const std::string& folder, std::string_view name)
{
    const std::uint64_t batch = currentReadBatch();
    if (batch == 0)
        return std::nullopt;
    Listings& state = listings();
    const std::lock_guard lock(state.mutex);
    const auto found = state.byFolder.find(folder.empty() ? std::string(".") : folder);
    if (found == state.byFolder.end() || found->second.checkedInBatch != batch)
        return std::nullopt;
    const Listing& listing = found->second;
    return ListedInBatch { listing.stamp, listing.byName.find(name) != nullptr };
}

bool isDotName(std::string_view name)
{
    return name == "." || name == "..";
}

// The native text of a path whose text as written names nothing: the
// deepest folder on its way that exists as written is found from the end
// (usually the file's own folder), and each name after it is looked up
// without regard to case. Once a name is not there in any case, nothing
// below it can be, and the rest stays as written.
std::string foundIgnoringCase(const std::string& literal)
{
    const bool absolute = literal.front() == '/';
    std::vector<std::size_t> ends; // where each name ends in the text
    for (std::size_t pos = absolute ? 1 : 0; pos <= literal.size();) {
        const std::size_t slash = std::min(literal.find('/', pos), literal.size());
        ends.push_back(slash);
        pos = slash + 1;
    }
    auto prefix = [&](std::size_t count) {
        return count == 0 ? std::string(absolute ? "/" : "") : literal.substr(0, ends[count - 1]);
    };
    auto nameAt = [&](std::size_t index) {
        const std::size_t start = index == 0 ? (absolute ? 1 : 0) : ends[index - 1] + 1;
        return std::string_view(literal).substr(start, ends[index] - start);
    };
    // A folder on the way that this read batch listed already answers
    // without a look at the disk: a name it lacks in every case leaves the
    // rest as written, and the file's own folder is where the lookup starts.
    std::size_t existing = ends.size() - 1;
    std::optional<FileStamp> stamp;
    for (std::size_t count = existing; count > 0; --count) {
        if (isDotName(nameAt(count)))
            continue;
        if (const auto listed = listedInBatch(prefix(count), nameAt(count))) {
            if (!listed->named)
                return literal;
            if (count == existing)
                stamp = listed->folderStamp;
            break;
        }
    }
    // The names before the last, from the deepest up; the whole path is known missing.
    for (; !stamp && existing > 0; --existing)
        if ((stamp = stampOfNative(prefix(existing))))
            break;
    if (existing == 0)
        stamp = stampOfNative(absolute ? "/" : ".");
    if (!stamp || !stamp->folder)
        return literal;
    std::string resolved = prefix(existing);
    bool knownMissing = true; // resolved + the next name as written
    for (std::size_t index = existing; index < ends.size(); ++index) {
        const std::string_view name = nameAt(index);
        std::string exact = resolved;
        if (!exact.empty() && exact.back() != '/')
            exact += '/';
        exact += name;
        if (isDotName(name) || (!knownMissing && stampOfNative(exact))) {
            resolved = std::move(exact);
            knownMissing = false;
            continue;
        }
        const auto folder
            = knownMissing && index == existing ? stamp : stampOfNative(resolved.empty() ? "." : resolved);
        const auto entry = folder && folder->folder ? entryIn(resolved, *folder, name) : std::nullopt;
        if (!entry || *entry == name) {
            // Not there in any case: the rest as written.
            return exact + literal.substr(ends[index]);
        }
        if (!resolved.empty() && resolved.back() != '/')
            resolved += '/';
        resolved += *entry;
        knownMissing = false;
    }
    return resolved;
}

#endif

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

namespace
{

// The path with each backslash made a slash, where that is all there is to
// do: no name ends in a blank and no separator follows another or ends the
// path. Nothing otherwise.
std::optional<std::string> plainNative(std::string_view path)
{
    std::string native(path);
    char* const out = native.data();
    const char* const in = path.data();
    // Whether the byte before is a separator or a blank: a separator after
    // one, or one at the end, makes the path other than plain.
    bool afterStop = false;
    std::size_t pos = 0;
#if defined(__SSE2__)
    // Sixteen bytes a step, without a call for each separator: the masks of
    // the separators and blanks tell both what is wrong and what to change.
    for (; pos + 16 <= path.size(); pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + pos));
        const __m128i backslashes = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'));
        const __m128i separators = backslashes | _mm_cmpeq_epi8(chunk, _mm_set1_epi8('/'));
        const auto separatorMask = static_cast<unsigned>(_mm_movemask_epi8(separators));
        const auto stopMask
            = static_cast<unsigned>(_mm_movemask_epi8(separators | _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '))));
        if (((stopMask << 1) | static_cast<unsigned>(afterStop)) & separatorMask)
            return std::nullopt;
        afterStop = (stopMask >> 15) != 0;
        if (_mm_movemask_epi8(backslashes) != 0)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + pos),
                _mm_andnot_si128(backslashes, chunk) | (backslashes & _mm_set1_epi8('/')));
    }
#endif
    for (; pos < path.size(); ++pos) {
        const char c = in[pos];
        const bool separator = c == '\\' || c == '/';
        if (separator && afterStop)
            return std::nullopt;
        afterStop = separator || c == ' ';
        if (c == '\\')
            out[pos] = '/';
    }
    if (afterStop)
        return std::nullopt;
    return native;
}

} // namespace

std::string literalNative(std::string_view path)
{
    // The usual game path, a file's path as the game writes it, is copied
    // whole.
    if (auto plain = plainNative(path))
        return std::move(*plain);
    // Name by name, each found by its separator sixteen bytes at a time and
    // copied whole: separators become one slash, a name's trailing blanks go.
    std::string native;
    native.reserve(path.size() + 1);
    if (!path.empty() && (path.front() == '/' || path.front() == '\\'))
        native += '/';
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t separator = nextOf<'\\', '/'>(path, start);
        std::string_view name = path.substr(start, separator - start);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty()) {
            if (!native.empty() && native.back() != '/')
                native += '/';
            native += name;
        }
        start = separator + 1;
    }
    return native;
}

fs::path literalPath(std::string_view path)
{
    return fs::path(literalNative(path));
}

std::string nativeText(std::string_view path)
{
    std::string literal = literalNative(path);
    if (literal.empty() || literal == "/" || stampOfNative(literal))
        return literal;
    return foundIgnoringCase(literal);
}

std::string nativeTextOfMissing(std::string literal)
{
    if (literal.empty() || literal == "/")
        return literal;
    return foundIgnoringCase(literal);
}

fs::path nativePath(std::string_view path)
{
    return fs::path(nativeText(path));
}

#endif

void clearFolderListings()
{
    Listings& state = listings();
    const std::lock_guard lock(state.mutex);
    state.byFolder.clear();
}

#ifdef _WIN32

bool isFile(std::string_view path)
{
    std::error_code error;
    return fs::is_regular_file(nativePath(path), error);
}

bool isFolder(std::string_view path)
{
    std::error_code error;
    return fs::is_directory(nativePath(path), error);
}

#else

namespace
{

// The stamps of what the game path names, as nativePath finds it: the look
// that finds the path as written tells, and a path found in another letter
// case is looked at once more.
std::optional<FileStamp> stampOfGamePath(std::string_view path)
{
    const std::string literal = literalNative(path);
    if (literal.empty() || literal == "/")
        return std::nullopt;
    if (auto stamp = stampOfNative(literal))
        return stamp;
    const std::string found = foundIgnoringCase(literal);
    return found == literal ? std::nullopt : stampOfNative(found);
}

} // namespace

bool isFile(std::string_view path)
{
    const auto stamp = stampOfGamePath(path);
    return stamp && stamp->regularFile;
}

bool isFolder(std::string_view path)
{
    const auto stamp = stampOfGamePath(path);
    return stamp && stamp->folder;
}

#endif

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
