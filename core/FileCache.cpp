#include "core/FileCache.h"

#include "core/ChangeWatch.h"
#include "core/NameTable.h"
#include "core/Paths.h"

#include <unordered_map>

#ifdef _WIN32
#include <fstream>
#include <sstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quillet
{

namespace fs = std::filesystem;

const void* FileVersion::built(
    std::type_index type, const std::function<std::shared_ptr<const void>()>& build) const
{
    const std::lock_guard lock(mutex_);
    if (!first_) {
        first_ = build();
        firstType_ = type;
        return first_.get();
    }
    if (firstType_ == type)
        return first_.get();
    for (const auto& [builtType, value] : built_)
        if (builtType == type)
            return value.get();
    built_.emplace_back(type, build());
    return built_.back().second.get();
}

namespace
{

struct Entry {
    FileVersionRef version; // nothing: no readable file there
    bool noFile = false; // no regular file at all, as last checked
    FileStamp stamp;
    bool racy = true;
    std::uint64_t checkedInBatch = 0;
    // See Lookup::lastNameLinked. A version kept by its stamps keeps it: the
    // path cannot turn into a link to the same file without the file's change
    // time moving.
    std::optional<bool> lastNameLinked;
};

// A path's native text: a path is not taken apart where only its text is needed.
using NativeText = fs::path::string_type;

// The path as written, in native form.
NativeText literalText(std::string_view path)
{
#ifdef _WIN32
    return literalPath(path).native();
#else
    return literalNative(path);
#endif
}

// Where a game path leads, looked up as nativePath does.
NativeText nativeTextOf(std::string_view path)
{
#ifdef _WIN32
    return nativePath(path).native();
#else
    return nativeText(path);
#endif
}

// The same for a path whose text as written was just found to name nothing.
NativeText nativeTextOfMissingLiteral(NativeText literal, std::string_view path)
{
#ifdef _WIN32
    (void)literal;
    return nativePath(path).native();
#else
    (void)path;
    return nativeTextOfMissing(std::move(literal));
#endif
}

// Where a game path leads: exact when the path as written names the file, so
// that a stat of it proves the lookup still holds; a path found through a
// case-insensitive lookup is looked up again at every check.
struct Alias {
    NativeText native;
    bool exact = false;
    // Its entry once known: the entries never move, so a read within a
    // batch finds it without hashing the native path again.
    Entry* entry = nullptr;
    // The change watch's period from which on the way to the file and the
    // file are watched (0: not watched): while it lasts, the path leads to
    // the same file with the same bytes, and no stamps need to be taken.
    std::uint64_t watched = 0;
};

// A path's text with its hash, taken once for a lookup and kept with the
// key: a path looked for and then added is hashed once, and the callers'
// paths are looked up as they give them, without a copy. The hash is the
// name tables' eight bytes a step: a game's paths share their long folder
// and are told apart near their end.
std::size_t hashOfPath(std::string_view text)
{
    return static_cast<std::size_t>(NameTable<bool, NameCase::Exact>::hash(text));
}

struct PathKey {
    std::string text;
    std::size_t hash;
};

struct PathView {
    explicit PathView(std::string_view path)
        : text(path)
        , hash(hashOfPath(path))
    {
    }
    std::string_view text;
    std::size_t hash;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const PathKey& key) const noexcept { return key.hash; }
    std::size_t operator()(const PathView& key) const noexcept { return key.hash; }
};

struct KeyEqual {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const noexcept
    {
        return a.hash == b.hash && std::string_view(a.text) == std::string_view(b.text);
    }
};

template <class Value> using PathMap = std::unordered_map<PathKey, Value, KeyHash, KeyEqual>;

struct Cache {
    std::mutex mutex;
    PathMap<Alias> aliases; // by game path
    PathMap<Entry> entries; // by native path
    ChangeWatch watch;
    std::uint64_t reads = 0;
    std::uint64_t stampChecks = 0;
    std::uint64_t versionChanges = 0; // see BatchMark
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

// The key of a file's entry: its native path, as heldFiles gives it.
#ifdef _WIN32
std::string entryKey(const NativeText& native)
{
    return fs::path(native).string();
}
#else
const std::string& entryKey(const NativeText& native)
{
    return native;
}
#endif

// The entry of a native path, made empty when there is none.
Entry& entryOf(Cache& state, const NativeText& native)
{
    const auto& key = entryKey(native);
    const PathView view(key);
    if (const auto found = state.entries.find(view); found != state.entries.end())
        return found->second;
    return state.entries.emplace(PathKey { std::string(key), view.hash }, Entry {}).first->second;
}

bool holdsEntry(const Cache& state, const NativeText& native)
{
    return state.entries.contains(PathView(entryKey(native)));
}

// The alias of a game path, made with this value when there is none, else
// given it.
Alias& setAlias(Cache& state, const PathView& path, Alias value)
{
    const auto found = state.aliases.find(path);
    if (found != state.aliases.end())
        return found->second = std::move(value);
    return state.aliases.emplace(PathKey { std::string(path.text), path.hash }, std::move(value)).first->second;
}

struct ReadResult {
    FileBytes bytes;
    FileStamp stamp;
    std::optional<bool> lastNameLinked;
};

#ifdef _WIN32

std::optional<ReadResult> readWhole(const NativeText& native, bool* missing = nullptr)
{
    (void)missing;
    // Opened by its UTF-16 name: the narrow form of the path is UTF-8, not a
    // game path.
    auto stamp = stampOfNative(native);
    std::ifstream in(fs::path(native), std::ios::binary);
    if (!stamp || !stamp->regularFile || !in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return ReadResult { FileBytes(std::string_view(std::move(bytes).str())), *stamp };
}

#else

// One open, one fstat and the reads: the stamps are those of the bytes read.
// The open follows no link at the last name, so that it tells whether that
// name is a link without a look of its own; only a link is opened again.
// missing: set when the open found no file there.
std::optional<ReadResult> readWhole(const NativeText& native, bool* missing = nullptr)
{
    bool linked = false;
    int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP) {
        linked = true;
        fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        if (missing)
            *missing = errno == ENOENT || errno == ENOTDIR;
        return std::nullopt;
    }
    struct stat status {
    };
    std::optional<ReadResult> result;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        result.emplace();
        FileStamp& stamp = result->stamp;
        stamp.device = static_cast<std::uint64_t>(status.st_dev);
        stamp.inode = static_cast<std::uint64_t>(status.st_ino);
        stamp.size = static_cast<std::uint64_t>(status.st_size);
        stamp.modifiedNs
            = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        stamp.changedNs
            = static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
        stamp.regularFile = true;
        result->lastNameLinked = linked;
        FileBytes& bytes = result->bytes;
        bytes = FileBytes(static_cast<std::size_t>(status.st_size));
        std::size_t filled = 0;
        // The size fstat gave is what the stamps describe: a file that grows
        // after it has other stamps at the next check and is read again.
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.reset();
                break;
            }
            if (got == 0)
                break;
            filled += static_cast<std::size_t>(got);
        }
        if (result)
            bytes.shrink(filled);
    }
    ::close(fd);
    return result;
}

#endif

// A path whose text as written was just found to name nothing, and where
// the lookup of letter case leads instead.
struct MissingLiteral {
    NativeText literal;
    NativeText found;
};

// The native path of a game path and the stamps of what is there now.
// missing: the path as written named nothing, and was looked up; neither is
// looked at again.
std::pair<NativeText, std::optional<FileStamp>> locate(
    Cache& state, std::string_view path, std::optional<MissingLiteral> missing = std::nullopt)
{
    ++state.stampChecks;
    const PathView key(path);
    const auto alias = state.aliases.find(key);
    if (!missing && alias != state.aliases.end() && alias->second.exact)
        if (auto stamp = stampOfNative(alias->second.native))
            return { alias->second.native, stamp };
    NativeText native, literal;
    std::optional<FileStamp> stamp;
    if (missing) {
        literal = std::move(missing->literal);
        native = std::move(missing->found);
        if (native != literal)
            stamp = stampOfNative(native);
    } else {
        // The path as written is the usual case: one stat proves it.
        literal = literalText(path);
        if ((stamp = stampOfNative(literal))) {
            setAlias(state, key, Alias { literal, true });
            return { std::move(literal), std::move(stamp) };
        }
        native = nativeTextOf(path);
        stamp = stampOfNative(native);
    }
    setAlias(state, key, Alias { native, stamp && native == literal });
    return { std::move(native), std::move(stamp) };
}

// The same, with the way to it watched before the stamps are taken: the
// watch's period, or 0. A path found through a lookup of letter case is
// watched as found and then looked up once more, since the lookup may have
// changed before the watch was in place.
std::uint64_t watchAndLocate(
    Cache& state, std::string_view path, NativeText& native, std::optional<FileStamp>& stamp)
{
    const auto alias = state.aliases.find(PathView(path));
    NativeText expected = alias != state.aliases.end() ? alias->second.native : literalText(path);
    std::uint64_t watched = state.watch.watch(expected);
    std::tie(native, stamp) = locate(state, path);
    if (native == expected)
        return watched;
    watched = state.watch.watch(native);
    expected = native;
    std::tie(native, stamp) = locate(state, path);
    return native == expected ? watched : 0;
}

} // namespace

namespace fileCache
{

namespace
{

// The wall clock a read is judged racily clean by: taken once per read batch
// (a start reads hundreds of files), at its first read. A later read of the
// batch comes after it, so the clock is never later than the read: a file is
// only ever judged racily clean sooner, and read once more at its next check.
std::int64_t readClockNs()
{
    thread_local std::uint64_t batch = 0;
    thread_local std::int64_t taken = 0;
    const std::uint64_t current = currentReadBatch();
    if (current == 0)
        return wallClockNs();
    if (batch != current) {
        batch = current;
        taken = wallClockNs();
    }
    return taken;
}

// Takes a version just read into an entry; the same bytes again keep what
// was built from them.
FileVersionRef store(Cache& state, Entry& entry, ReadResult&& read)
{
    if (!entry.version || entry.version->bytes() != read.bytes.view()) {
        entry.version = std::make_shared<const FileVersion>(std::move(read.bytes));
        ++state.versionChanges;
    }
    entry.noFile = false;
    entry.stamp = read.stamp;
    entry.racy = racilyClean(read.stamp, readClockNs());
    entry.checkedInBatch = currentReadBatch();
    entry.lastNameLinked = read.lastNameLinked;
    return entry.version;
}

void drop(Cache& state, Entry& entry)
{
    if (entry.version) {
        entry.version.reset();
        ++state.versionChanges;
    }
}

// The change watch's period, asked at most once for a check of many files:
// what the kernel queued is read once, as a check of one file reads it.
class Period
{
public:
    explicit Period(ChangeWatch& watch)
        : watch_(watch)
    {
    }
    std::uint64_t get()
    {
        if (!value_)
            value_ = watch_.period();
        return *value_;
    }

private:
    ChangeWatch& watch_;
    std::optional<std::uint64_t> value_;
};

FileVersionRef getCheckedLocked(
    Cache& state, Period& period, std::string_view path, bool trustBatch, Lookup* found = nullptr)
{
    const PathView key(path);
    const auto known = state.aliases.find(key);
    if (known != state.aliases.end() && known->second.entry) {
        const Alias& alias = known->second;
        Entry& entry = *alias.entry;
        // Checked in this batch already, or watched since it was checked and
        // nothing about it reported: the version held is the file as it is.
        // A write still takes the stamps, as it always did.
        const bool checked = trustBatch && currentReadBatch() != 0 && entry.checkedInBatch == currentReadBatch();
        if (checked || (trustBatch && alias.watched != 0 && !entry.racy && alias.watched == period.get())) {
            entry.checkedInBatch = currentReadBatch();
            if (found) {
                found->native = alias.native;
                found->noFile = entry.noFile;
                found->lastNameLinked = entry.lastNameLinked;
            }
            return entry.version;
        }
    }

    // A path never seen: open it as written, the usual case, so that its
    // first read costs what reading the file costs and no more. Its way is
    // watched from its next check on: most files are read once, at start,
    // and a watch costs a few calls for each folder on the way.
    const bool seenBefore = known != state.aliases.end();
    // A file read at its first look is held under the name it was found by.
    const auto holdFirstRead = [&](NativeText native, bool exact, ReadResult& read) {
        ++state.reads;
        if (found) {
            found->native = native;
            found->lastNameLinked = read.lastNameLinked;
        }
        Entry& entry = entryOf(state, native);
        state.aliases.emplace(PathKey { std::string(path), key.hash }, Alias { std::move(native), exact, &entry });
        return store(state, entry, std::move(read));
    };
    std::optional<MissingLiteral> missingLiteral;
    if (!seenBefore) {
        NativeText literal = literalText(path);
        bool missing = false;
        if (auto read = readWhole(literal, &missing))
            return holdFirstRead(std::move(literal), true, *read);
        if (missing) {
            // Found in another letter case, and no version of it held: read
            // at once, the read's fstat giving the stamps a stat would.
            NativeText other = nativeTextOfMissingLiteral(literal, path);
            if (other != literal && !holdsEntry(state, other))
                if (auto read = readWhole(other))
                    return holdFirstRead(std::move(other), false, *read);
            missingLiteral = MissingLiteral { std::move(literal), std::move(other) };
        }
    }

    NativeText native;
    std::optional<FileStamp> stamp;
    // A write trusts no watch: it is not set up for one.
    std::uint64_t watched = 0;
    if (trustBatch && seenBefore)
        watched = watchAndLocate(state, path, native, stamp);
    else
        std::tie(native, stamp) = locate(state, path, std::move(missingLiteral));
    if (found)
        found->native = native;
    Entry& entry = entryOf(state, native);
    Alias& alias = state.aliases.find(key)->second;
    alias.entry = &entry;
    alias.watched = watched;
    entry.checkedInBatch = currentReadBatch();
    entry.noFile = !stamp || !stamp->regularFile;
    if (entry.noFile) {
        if (found)
            found->noFile = true;
        drop(state, entry);
        return nullptr;
    }
    if (entry.version && entry.stamp == *stamp && !entry.racy) {
        if (found)
            found->lastNameLinked = entry.lastNameLinked;
        return entry.version;
    }

    auto read = readWhole(native);
    ++state.reads;
    if (!read) {
        drop(state, entry);
        return nullptr;
    }
    if (found)
        found->lastNameLinked = read->lastNameLinked;
    return store(state, entry, std::move(*read));
}

FileVersionRef getChecked(std::string_view path, bool trustBatch, Lookup* found = nullptr)
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    Period period(state.watch);
    return getCheckedLocked(state, period, path, trustBatch, found);
}

} // namespace

bool unchanged(std::span<const std::pair<std::string_view, FileVersionRef>> versions)
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    Period period(state.watch);
    for (const auto& [path, version] : versions)
        if (getCheckedLocked(state, period, path, true) != version)
            return false;
    return true;
}

FileVersionRef get(std::string_view path)
{
    return getChecked(path, true);
}

Lookup lookUp(std::string_view path)
{
    Lookup found;
    found.version = getChecked(path, true, &found);
    return found;
}

FileVersionRef getForWrite(std::string_view path)
{
    return getChecked(path, false);
}

void noteWritten(std::string_view path, std::string bytes)
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    auto [native, stamp] = locate(state, path);
    Entry& entry = entryOf(state, native);
    Alias& alias = state.aliases.find(PathView(path))->second;
    alias.entry = &entry;
    // The rename that replaced the file ends the watch's period anyway.
    alias.watched = 0;
    ++state.versionChanges;
    if (!stamp || !stamp->regularFile) {
        entry = Entry {};
        return;
    }
    if (!entry.version || entry.version->bytes() != bytes)
        entry.version = std::make_shared<const FileVersion>(std::string_view(bytes));
    // Known from reads only: a write through a link leaves no trace of it.
    entry.lastNameLinked.reset();
    // Written just now: racily clean, so the next check outside this batch
    // reads the file again in case another program wrote it right after us.
    entry.noFile = false;
    entry.stamp = *stamp;
    entry.racy = racilyClean(*stamp, wallClockNs());
    entry.checkedInBatch = currentReadBatch();
}

void watchHeldFiles()
{
    Cache& state = cache();
    std::vector<std::string> unwatched;
    {
        const std::lock_guard lock(state.mutex);
        for (const auto& [path, alias] : state.aliases)
            if (alias.entry && alias.watched == 0)
                unwatched.push_back(path.text);
    }
    // One file a lock, so that a read of the user's waits for one at most.
    for (const std::string& path : unwatched)
        getChecked(path, true);
}

void clear()
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    state.aliases.clear();
    state.entries.clear();
    state.watch.reset();
    state.reads = 0;
    state.stampChecks = 0;
    ++state.versionChanges;
    clearFolderListings();
}

std::uint64_t readCount()
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    return state.reads;
}

std::uint64_t stampCheckCount()
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    return state.stampChecks;
}

std::vector<std::string> heldFiles()
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    std::vector<std::string> files;
    for (const auto& [native, entry] : state.entries)
        if (entry.version)
            files.push_back(native.text);
    return files;
}

BatchMark batchMark()
{
    Cache& state = cache();
    const std::lock_guard lock(state.mutex);
    return { currentReadBatch(), state.versionChanges };
}

} // namespace fileCache

} // namespace quillet
