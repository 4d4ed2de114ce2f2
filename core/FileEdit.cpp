/*
 * Both functions hold the file's lock in a local FileLock from before the first read to after
 * writeFileAtomic, so every return, early or not, releases it through the destructor.
 */
#include "core/FileEdit.h"

#include "core/FileCache.h"
#include "core/FileLock.h"
#include "core/Paths.h"

namespace quillet
{

WriteResult editFile(std::string_view path, const std::function<WriteResult(std::string& content)>& change)
{
    FileLock lock;
    if (WriteResult locked = lock.acquire(path); !locked)
        return locked;

    // Read under the lock, the cache checked against the file itself: what
    // another writer stored before is kept.
    std::string content;
    // No version can mean missing, a folder or unreadable; only a missing file passes both checks
    // below, with content left empty.
    if (const FileVersionRef existing = fileCache::getForWrite(path))
        content = existing->bytes();
    else if (std::error_code error; std::filesystem::is_directory(nativePath(path), error))
        return WriteResult::failed(WriteFailure::NotAFile, "a folder stands in the file's place");
    else if (std::filesystem::exists(nativePath(path), error))
        return WriteResult::failed(WriteFailure::Unreadable, "the file cannot be read, so it is not replaced");

    // The change works on a copy, so its failure leaves the cached version untouched.
    if (WriteResult changed = change(content); !changed)
        return changed;
    return writeFileAtomic(path, content);
}

WriteResult replaceFile(std::string_view path, std::string_view bytes)
{
    // The old content is not read or compared: whatever an earlier lock holder wrote is
    // overwritten.
    FileLock lock;
    if (WriteResult locked = lock.acquire(path); !locked)
        return locked;
    return writeFileAtomic(path, bytes);
}

} // namespace quillet
