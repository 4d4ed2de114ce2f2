#pragma once
// One read and one parse per version of a file. Every file the model reads
// whole (LTX files, string tables, the NPC icon list) is read with one open,
// fstat and read, and what is built from its bytes (a section index, a table
// of string ids) is kept with them. A later read reuses them only while the
// file is provably unchanged: same device, inode, size, modification and
// change time, in nanoseconds. A file modified within two seconds before it
// was read is read again at the next use, since a second edit within the
// clock's resolution could keep every stamp (the "racily clean" case); a
// re-read with the same bytes keeps what was built from them. Where the
// system's change notifications can be trusted (core/ChangeWatch.h), a file
// whose folders and self are watched, with nothing reported about them since
// it was checked, is proven unchanged without taking its stamps again.
//
// Every write of the program goes through writeFileAtomic, which hands the
// new bytes to the cache. A read batch (ReadBatch) makes each file checked
// once for the batch: what one operation reads (the start, one record) comes
// from one version of each file.

#include "core/FileStamp.h"
#include "core/ReadBatch.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace quillet
{

// Bytes read from a file, held without the zero fill that a string's
// resize costs before the read fills them anyway.
class FileBytes
{
public:
    FileBytes() = default;
    explicit FileBytes(std::size_t size)
        : data_(std::make_unique_for_overwrite<char[]>(size))
        , size_(size)
    {
    }
    explicit FileBytes(std::string_view bytes)
        : FileBytes(bytes.size())
    {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }

    char* data() { return data_.get(); }
    std::size_t size() const { return size_; }
    // Keeps the first bytes only: what a short read filled.
    void shrink(std::size_t size) { size_ = std::min(size, size_); }
    std::string_view view() const { return { data_.get(), size_ }; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

// The bytes of one version of a file and what was built from them.
class FileVersion
{
public:
    explicit FileVersion(FileBytes bytes)
        : bytes_(std::move(bytes))
    {
    }
    explicit FileVersion(std::string_view bytes)
        : bytes_(bytes)
    {
    }
    FileVersion(const FileVersion&) = delete;
    FileVersion& operator=(const FileVersion&) = delete;

    std::string_view bytes() const { return bytes_.view(); }

    // What T builds from the bytes (T(std::string_view bytes)), built on the
    // first call and shared by every later one. T may keep views into the bytes.
    template <class T> const T& as() const
    {
        return *static_cast<const T*>(
            built(typeid(T), [this] { return std::shared_ptr<const void>(std::make_shared<const T>(bytes())); }));
    }

private:
    const void* built(std::type_index type, const std::function<std::shared_ptr<const void>()>& build) const;

    const FileBytes bytes_;
    mutable std::mutex mutex_;
    // What was built, by type: the first in place, since most versions have
    // one thing built from them (their parse), the others after it.
    mutable std::type_index firstType_ { typeid(void) };
    mutable std::shared_ptr<const void> first_;
    mutable std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> built_;
};

using FileVersionRef = std::shared_ptr<const FileVersion>;

namespace fileCache
{

// The current version of the file at this game path (resolved as nativePath
// does), or nothing when no regular file can be read there.
FileVersionRef get(std::string_view path);
// The same, with what was found on the way: the native path the game path
// leads to, as nativePath finds it, and whether there is certainly no
// regular file (a file that cannot be read is one; when the version is
// nothing and noFile false, only isFile can tell).
struct Lookup {
    FileVersionRef version;
    std::filesystem::path::string_type native;
    bool noFile = false;
    // Whether the native path's last name is a symbolic link, as the read
    // that gave the version found it; unknown where that read could not tell.
    std::optional<bool> lastNameLinked;
};
Lookup lookUp(std::string_view path);

// True while each of these files still has this version (nothing: no
// readable file), checked as get checks them, with what the change watch
// reported read once for all of them.
bool unchanged(std::span<const std::pair<std::string_view, FileVersionRef>> versions);

// The same, checked against the file also inside a read batch: what a write
// starts from, so that it never undoes another program's edit.
FileVersionRef getForWrite(std::string_view path);

// Called by writeFileAtomic after it replaced the file: the bytes it wrote.
void noteWritten(std::string_view path, std::string bytes);

// Watches the way to every file held and not watched yet, checking each as
// its next read would: that read then needs no stamps. For idle time after a
// start, whose first reads of its files set no watches.
void watchHeldFiles();

// Forgets every file and folder listing, as at the start of the process.
void clear();

// How many times a file was opened and read since the start or clear(): the
// proof that a version is read once.
std::uint64_t readCount();

// How many times the stamps of a file were taken to check it since the start
// or clear(): a file whose folders are watched is checked without them.
std::uint64_t stampCheckCount();

// The native paths of the files whose current version is held.
std::vector<std::string> heldFiles();

// Where this thread's read batch stands: two equal marks taken in one batch
// (batch not 0) prove that every file checked in it between them still gives
// the version it gave, since any version the cache takes up or drops moves
// versionChanges. What is built from many files can so be checked once per
// batch. Outside a batch, batch is 0 and a mark proves nothing.
struct BatchMark {
    std::uint64_t batch = 0;
    std::uint64_t versionChanges = 0;
    bool operator==(const BatchMark&) const = default;
};
BatchMark batchMark();

} // namespace fileCache

} // namespace quillet
