/*
 * Gives tests a folder of their own under the system's temporary folder, and helpers to fill, read
 * and date files. The constructor creates the folder and the destructor removes it with its
 * content, so paths into it are good just for the object's lifetime. Bytes are read and written in
 * binary mode, so line ends stay as they are.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillet::test
{

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    path_ = fs::temp_directory_path() / ("quillet-test-" + std::to_string(random()));
    fs::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // Errors are ignored here, since an exception leaving a destructor ends the program.
    std::error_code ignored;
    // Tests may leave read-only files; make them removable again.
    for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void TempFolder::copyFrom(const fs::path& source) const
{
    // File by file: the compiler's library on Windows takes two folders of one
    // drive for the same one and refuses to copy one into the other.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        // The iterator gives a folder before what is in it, so the target folder exists when its
        // files are copied.
        const fs::path target = path_ / fs::relative(entry.path(), source);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
    // Copies take over the permissions of their source; this makes read-only ones writable for the
    // tests.
    for (auto& entry : fs::recursive_directory_iterator(path_))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

std::string TempFolder::listedFile(std::string_view relative) const
{
    std::string file = gamePath();
    for (char c : relative)
        file += c == '/' ? static_cast<char>(fs::path::preferred_separator) : c;
    return file;
}

std::string jsonEscaped(std::string_view text)
{
    std::string escaped;
    // Just backslashes are doubled; quotes and control characters pass unchanged.
    for (char c : text)
        escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    // An empty file sets the stream's fail state here, but the result is still the empty text.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void setLastWriteTime(const fs::path& path, fs::file_time_type time)
{
#ifdef _WIN32
    // The same age before the system's clock, in its 100-nanosecond ticks.
    const auto age = std::chrono::duration_cast<std::chrono::nanoseconds>(fs::file_time_type::clock::now() - time);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // The age is in nanoseconds and a tick is 100 of them: five minutes are 300,000,000,000 ns, or
    // 3,000,000,000 ticks.
    ticks.QuadPart -= static_cast<ULONGLONG>(age.count() / 100);
    const FILETIME stamp { ticks.LowPart, ticks.HighPart };
    // The backup flag is what lets CreateFileW open a folder, not just a file.
    const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &stamp);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    if (!set)
        throw std::runtime_error("cannot set the time of " + path.string());
#else
    fs::last_write_time(path, time);
#endif
}

fs::path sampleGame()
{
    return fs::path(QUILLET_SAMPLES_DIR) / "zone";
}
fs::path corpusGame()
{
    return corpusGame("soc");
}

fs::path corpusGame(std::string_view game)
{
    return fs::path(QUILLET_CORPUS_DIR) / game;
}

} // namespace quillet::test
