// The atomic replace of a game file on Windows (the replace itself is
// windows::replaceFile). The POSIX one is in AtomicWritePosix.cpp.
#ifdef _WIN32

#include "core/FileCache.h"
#include "core/Paths.h"
#include "core/WindowsFiles.h"

#include <windows.h>

namespace quillet
{

namespace fs = std::filesystem;

// A symbolic link in the file's place is replaced by the file, not written
// through: on Windows links need administrator rights and game folders hardly
// have them, and so nothing outside the game folder is ever written.
WriteResult writeFileAtomic(std::string_view path, std::string_view bytes)
{
    const fs::path target = nativePath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return WriteResult::failed(WriteFailure::NotAFile, "a folder stands in the file's place");
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return WriteResult::failed(WriteFailure::ReadOnly, "the file is read-only");
    windows::ReplaceError error;
    if (!windows::replaceFile(target, bytes, &error)) {
        if (error.held)
            return WriteResult::failed(WriteFailure::Busy, "the file is held open by another program");
        return WriteResult::systemFailure(static_cast<int>(error.code), "cannot replace the file");
    }
    fileCache::noteWritten(path, std::string(bytes));
    return WriteResult::done();
}

} // namespace quillet

#endif
