#pragma once
// File access as Windows needs it: the one place where a game path's
// Windows-1251 bytes become a UTF-16 path, the atomic replace of a file, and
// the program's own folder. Built on Windows only.

#ifdef _WIN32

#include <filesystem>
#include <string_view>

namespace quillet::windows
{

// The Windows-1251 bytes of a game path as UTF-16. Windows itself finds files
// in any letter case and drops the trailing blanks of a name.
std::filesystem::path widePath(std::string_view cp1251);

// Writes the bytes to a new, uniquely named file beside the target, flushes
// it to the disk, gives it the target's attributes (and the archive bit of a
// changed file) and renames it over the
// target. While another program (a virus scanner, the game's own tools)
// briefly holds the target open, the rename is retried for about two seconds.
// A read-only target or a folder is not replaced. On failure the target is
// untouched and the temporary file removed.
struct ReplaceError {
    unsigned long code = 0; // the system's error
    bool held = false; // another program still held the target after the retries
};
bool replaceFile(const std::filesystem::path& target, std::string_view bytes, ReplaceError* error = nullptr);

// The path in one letter case, as Windows compares names, in UTF-8: the same
// for every spelling of one path.
std::string comparableName(const std::filesystem::path& path);

// A UTF-16 path as Windows-1251 bytes; a letter that code page lacks becomes "?".
std::string cp1251Path(const std::filesystem::path& wide);

// The folder of the running executable, from the system's UTF-16 name.
std::filesystem::path programFolder();

} // namespace quillet::windows

#endif
