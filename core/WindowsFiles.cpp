/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, and
 * converts paths between Windows-1251, UTF-16 and UTF-8. replaceFile depends on its order: check
 * attributes, create, write and flush, close, set attributes, rename. Errors travel through the
 * thread's last-error value, so each is read before a clean-up call can overwrite it.
 */
#include "core/WindowsFiles.h"

#ifdef _WIN32

#include "core/Paths.h"

#include <windows.h>

#include <atomic>
#include <string>

namespace quillet::windows
{

namespace fs = std::filesystem;

namespace
{

// Attributes a replaced file keeps; read-only files are never replaced. The
// archive bit is set as on any change, so that backups take the new file.
constexpr DWORD kKeptAttributes
    = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Forty attempts have thirty-nine pauses between them: 39 × 50 ms is 1.95 seconds, plus the time
// of the calls.
constexpr int kRenameAttempts = 40;
constexpr DWORD kRenamePauseMs = 50;

// A name beside the target that no other writer uses: the process id and a
// counter, created exclusively so that a clash is noticed, not overwritten.
HANDLE createTemporary(const fs::path& target, fs::path& temporary)
{
    // Atomic, so that two threads replacing files at once draw different numbers.
    static std::atomic<unsigned> counter { 0 };
    // The program's prefix lets a later run find and remove what a crash left.
    const std::wstring stem = fs::path(kTemporaryPrefix).wstring() + target.filename().wstring() + L"."
        + std::to_wstring(GetCurrentProcessId()) + L".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (stem + std::to_wstring(counter++) + L".tmp");
        const HANDLE file = CreateFileW(
            temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another number; any other error, such as a missing
        // folder, is returned at once with its code still set.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits, so large contents go in pieces of at most 1 GiB: 2.5 GiB
        // goes as 1, 1 and 0.5.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Windows can report a target held open as access denied, so that code is retried too; a real lack
// of rights therefore waits out all the attempts.
bool isTransient(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

bool renameOver(const fs::path& from, const fs::path& to)
{
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (!isTransient(GetLastError()) || attempt == kRenameAttempts)
            return false;
        Sleep(kRenamePauseMs);
    }
}

} // namespace

fs::path widePath(std::string_view cp1251)
{
    std::wstring wide;
    const int length = static_cast<int>(cp1251.size());
    // The first call only measures, the second fills. The length is passed explicitly, so no
    // terminating NUL is counted, and an empty path stays empty.
    const int size = MultiByteToWideChar(1251, 0, cp1251.data(), length, nullptr, 0);
    wide.resize(static_cast<std::size_t>(size));
    MultiByteToWideChar(1251, 0, cp1251.data(), length, wide.data(), size);
    return fs::path(wide);
}

std::string cp1251Path(const fs::path& wide)
{
    const std::wstring& text = wide.native();
    const int length = static_cast<int>(text.size());
    // Without the no-best-fit flag Windows may substitute a similar-looking letter, and the bytes
    // could then name a different file.
    const int size
        = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, text.data(), length, bytes.data(), size, "?", nullptr);
    return bytes;
}

std::string comparableName(const fs::path& path)
{
    const std::wstring& text = path.native();
    std::wstring upper(text.size(), L'\0');
    const int length = static_cast<int>(text.size());
    const int size = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.data(), length, upper.data(),
        static_cast<int>(upper.size()), nullptr, nullptr, 0);
    upper.resize(static_cast<std::size_t>(size));
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, upper.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, upper.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

bool replaceFile(const fs::path& target, std::string_view bytes, ReplaceError* error)
{
    const auto failed = [error](bool held) {
        if (error)
            *error = { GetLastError(), held };
        return false;
    };
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
        // Set by hand because no call has failed here, and failed() takes its code from the last
        // error.
        SetLastError(ERROR_ACCESS_DENIED);
        return failed(false);
    }

    fs::path temporary;
    const HANDLE file = createTemporary(target, temporary);
    if (file == INVALID_HANDLE_VALUE)
        return failed(false);
    bool written = writeAll(file, bytes) && FlushFileBuffers(file);
    // The close stands first so that it runs even after a failed write. The file was opened
    // without sharing, so the handle must be gone before the rename.
    written = CloseHandle(file) && written;
    if (written && exists)
        written = SetFileAttributesW(temporary.c_str(), (attributes & kKeptAttributes) | FILE_ATTRIBUTE_ARCHIVE);
    if (!written) {
        // Records the error before DeleteFileW can change it.
        failed(false);
        DeleteFileW(temporary.c_str());
        return false;
    }
    if (!renameOver(temporary, target)) {
        // Only the rename waits for other programs: what refuses it then,
        // over a file that could be written, is one that keeps it open.
        failed(exists && isTransient(GetLastError()));
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

fs::path programFolder()
{
    std::error_code error;
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // A name that does not fit is cut and the buffer's size returned, so only a smaller length
        // proves it whole; otherwise the buffer doubles, from 260 to 520 and on.
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return fs::current_path(error);
        if (length < name.size()) {
            name.resize(length);
            return fs::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

} // namespace quillet::windows

#endif
