#include "core/GameFileBackups.h"

#include "core/Paths.h"
#include "core/Profile.h"

#include <algorithm>

namespace quillet
{

namespace
{

constexpr std::string_view kSection = "backups";

// The records are numbered keys "file1", "file2", …: a path may hold "=",
// which a key cannot.
std::string recordKey(std::size_t number)
{
    return "file" + std::to_string(number);
}

} // namespace

std::string settingsFileIn(std::string_view programFolder)
{
    return std::string(programFolder) + "data\\quillet.ini";
}

std::string backupOf(std::string_view gameFile)
{
    return std::string(gameFile) + ".bak";
}

std::vector<std::string> recordedBackups(std::string_view settingsFile)
{
    std::vector<std::string> files;
    for (std::size_t number = 1;; ++number) {
        std::string file = profile::readText(settingsFile, kSection, recordKey(number));
        if (file.empty())
            return files;
        files.push_back(std::move(file));
    }
}

GameFileBackups::GameFileBackups(CellStore& cells)
    : programFolder_(cells, "ed_path")
{
}

void GameFileBackups::beforeWrite(const std::string& gameFile)
{
    const std::string programFolder = programFolder_.text();
    if (programFolder.empty() || gameFile.empty() || !handled_.insert(gameFile).second)
        return;
    // An existing backup is the file as it was before any change: never replaced.
    const std::string backup = backupOf(gameFile);
    if (!isFile(backup) && !copyFileAtomic(gameFile, backup))
        return;
    // A missing settings file means a first run that was never finished;
    // creating it here would skip the first-run questions next time.
    const std::string settings = settingsFileIn(programFolder);
    if (!isFile(settings))
        return;
    const std::vector<std::string> recorded = recordedBackups(settings);
    if (std::find(recorded.begin(), recorded.end(), gameFile) == recorded.end())
        profile::writeText(settings, kSection, recordKey(recorded.size() + 1), gameFile);
}

} // namespace quillet
