// The file lock on Windows: LockFileEx on a lock file kept for the game file
// in the user's temporary folder. Not on the game file itself: a Windows lock
// binds every reader, the game's too, and the handle that holds it would stop
// the replace from renaming over the file. The lock file is named after the
// file's full path in one letter case, so that every writer of one file takes
// one lock however it spells the path, and a file replaced while a writer
// waited keeps its lock. The POSIX lock is in FileLockPosix.cpp.
#ifdef _WIN32

#include "core/FileLock.h"
#include "core/Paths.h"
#include "core/WindowsFiles.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <thread>

namespace quillet
{

namespace fs = std::filesystem;

namespace
{

fs::path lockFolder()
{
    std::wstring temporary(MAX_PATH + 1, L'\0');
    const DWORD length = GetTempPathW(static_cast<DWORD>(temporary.size()), temporary.data());
    temporary.resize(length <= MAX_PATH ? length : 0);
    const fs::path folder = fs::path(temporary) / L"Quillet locks";
    CreateDirectoryW(folder.c_str(), nullptr); // already there after the first write
    return folder;
}

fs::path lockFileFor(const fs::path& file)
{
    std::error_code error;
    const fs::path full = fs::absolute(file, error).lexically_normal();
    // FNV-1a: the name only has to differ between the files one user edits.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : windows::comparableName(error ? file : full)) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    wchar_t name[32];
    std::swprintf(name, 32, L"%016llx.lock", static_cast<unsigned long long>(hash));
    return lockFolder() / name;
}

} // namespace

FileLock::~FileLock()
{
    release();
}

FileLock::FileLock(FileLock&& other) noexcept
    : handle_(other.handle_)
{
    other.handle_ = nullptr;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        release();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

void FileLock::release()
{
    if (!handle_)
        return;
    OVERLAPPED start {};
    UnlockFileEx(handle_, 0, 1, 0, &start);
    CloseHandle(handle_);
    handle_ = nullptr;
}

WriteResult FileLock::acquire(std::string_view path, std::chrono::milliseconds wait)
{
    release();
    const fs::path lockFile = lockFileFor(nativePath(path));
    const HANDLE file = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
        nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return WriteResult::systemFailure(
            static_cast<int>(GetLastError()), "cannot open the lock of " + std::string(path));

    // Polled rather than a blocking LockFileEx, which cannot give up after a
    // while on a handle opened for plain reads and writes.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        OVERLAPPED start {};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
            handle_ = file;
            return WriteResult::done();
        }
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
            CloseHandle(file);
            return WriteResult::systemFailure(static_cast<int>(error), "cannot lock " + std::string(path));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseHandle(file);
            return WriteResult::failed(WriteFailure::Busy, "the file is locked by another program");
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

} // namespace quillet

#endif
