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
    std::string gamePath() const { return path_.string() + "/"; }
    std::string file(std::string_view relative) const { return (path_ / relative).string(); }

    // Copies a whole folder (a sample or corpus game) into this one.
    void copyFrom(const std::filesystem::path& source) const;

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, std::string_view bytes);

// The bundled sample game and the real game's configuration files.
std::filesystem::path sampleGame();
std::filesystem::path corpusGame();
// One of the three games of the shared corpus: "soc", "cs" or "cop".
std::filesystem::path corpusGame(std::string_view game);

} // namespace quillet::test
