#pragma once
// Before the program first writes into a game file it keeps the file as it
// was: "<file>.bak" beside it, made only when none exists, and the file's path
// in the settings file's section "backups", so that "Отменить все изменения"
// can put back every file the program changed, not only the seven of the
// first run.

#include "core/NamedCells.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

// The settings file under the program's folder (which ends in a separator).
std::string settingsFileIn(std::string_view programFolder);

// The backup of a game file: its path followed by ".bak".
std::string backupOf(std::string_view gameFile);

// The game files recorded in the settings file, in the order they were first
// written.
std::vector<std::string> recordedBackups(std::string_view settingsFile);

class GameFileBackups
{
public:
    // The program's folder comes from `ed_path`; while that is empty (the
    // command-line tool on a game other than the editor's, the model's tests)
    // nothing is kept.
    explicit GameFileBackups(CellStore& cells);

    // Called before every write into a game file; acts once per file and run.
    void beforeWrite(const std::string& gameFile);

private:
    NamedCell programFolder_;
    std::set<std::string> handled_;
};

} // namespace quillet
