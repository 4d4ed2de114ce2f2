// The atomic replace of a game file on Windows. The POSIX one is in
// AtomicWritePosix.cpp.
#ifdef _WIN32

#include "core/FileCache.h"
#include "core/Paths.h"

#include <fstream>

#include <windows.h>

namespace quillet
{

namespace fs = std::filesystem;

WriteResult writeFileAtomic(std::string_view path, std::string_view bytes)
{
    const fs::path target = nativePath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return WriteResult::failed(WriteFailure::NotAFile, "a folder stands in the file's place");
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return WriteResult::failed(WriteFailure::ReadOnly, "the file is read-only");
    fs::path temporary = target.parent_path() / (std::string(kTemporaryPrefix) + target.filename().string());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            DeleteFileW(temporary.c_str());
            return WriteResult::failed(WriteFailure::System, "cannot write the temporary file");
        }
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        return WriteResult::systemFailure(static_cast<int>(error), "cannot replace the file");
    }
    fileCache::noteWritten(path, std::string(bytes));
    return WriteResult::done();
}

} // namespace quillet

#endif
