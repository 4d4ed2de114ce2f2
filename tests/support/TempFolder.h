#pragma once
// A temporary folder for one test: tests that write game files work on copies.

#include <filesystem>
#include <string>
#include <string_view>

namespace quillet::test
{

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as the program writes a game folder: with a trailing separator.
    std::string gamePath() const { return path_.string() + char(std::filesystem::path::preferred_separator); }
    std::string file(std::string_view relative) const { return (path_ / relative).string(); }
    // A file of the folder as the model names what it finds in a listing:
    // gamePath() and the relative path in the system's separators.
    std::string listedFile(std::string_view relative) const;

    // Copies a whole folder (a sample or corpus game) into this one.
    void copyFrom(const std::filesystem::path& source) const;

private:
    std::filesystem::path path_;
};

// The path as UTF-8 text, as a program's argument is written.
std::string utf8(const std::filesystem::path& path);

// The text as it stands inside a JSON string: backslashes doubled.
std::string jsonEscaped(std::string_view text);

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// Sets a file's or a folder's modification time (std::filesystem cannot set
// a folder's on Windows).
void setLastWriteTime(const std::filesystem::path& path, std::filesystem::file_time_type time);

// Why the tests of symbolic links do not run on Windows.
inline constexpr const char* kNoLinksOnWindows
    = "symbolic links need administrator rights on Windows, and the compiler's library cannot make them";

// The bundled sample game and the real game's configuration files.
std::filesystem::path sampleGame();
std::filesystem::path corpusGame();
// One of the three games of the shared corpus: "soc", "cs" or "cop".
std::filesystem::path corpusGame(std::string_view game);

} // namespace quillet::test
