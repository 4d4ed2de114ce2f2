#pragma once
// Before anything is read from the game the program must know where the game
// is: the settings file under the program's folder keeps the game folder, a
// first run asks for the game's fsgame.ltx and makes .bak copies of the game
// files the editor changes, and every start checks that those files exist.

#include "core/GameFileBackups.h"
#include "core/NamedCells.h"
#include "core/Paths.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillet
{

class Dialogs;

// The settings file under the program's folder.
std::string settingsFileOf(const std::filesystem::path& programFolder);

// The game folder the settings file under the program's folder keeps; empty
// when there is none yet.
std::string storedGameFolder(const std::filesystem::path& programFolder);

// Keys of one section of the settings file, each as profile::findTexts gives
// it, read past the file cache. The file is the program's own: the start
// reads it twice (the window's kept place, then the stored game folder), and
// only the program writes it, each write handing its bytes to the cache. From
// the second read of a file on, the cache watches every folder on the way to
// it, which costs the kernel a walk of every cached entry of those folders; a
// plain read of this small file is current by itself.
void readSettings(const std::string& settingsFile, std::string_view section,
    std::span<const std::string_view> keys, std::span<std::optional<std::string>> values);

class StartupCheck
{
public:
    // The real program passes programFolder(), tests a temporary folder.
    StartupCheck(CellStore& cells, Dialogs& dialogs, std::filesystem::path programFolder);

    // A game folder named on the command line: on a first run it takes the
    // place of the questions and the dialog, on a later run it replaces the
    // stored one. It gets a trailing separator if it has none.
    void setGameFolder(std::string folder);

    // Settings, first run, game folder into `gamepath`, its game into `game`,
    // required-file check.
    void check();
    // Copies every backup back over its game file: the seven of the first run
    // and every file the program wrote into since (recorded in the settings
    // file). A missing backup changes nothing.
    void restoreBackups();

    std::string settingsFile() const { return settingsFileOf(programFolder_); }

private:
    void firstRun();
    void adoptGameFolder(const std::string& folder);
    void changeGameFolder(const std::string& folder);
    enum class KeepExisting { No, Yes };
    void makeBackups(const std::string& folder, KeepExisting keep) const;
    void reportMissingFiles() const;

    Dialogs& dialogs_;
    std::filesystem::path programFolder_;
    std::optional<std::string> commandLineFolder_;
    CellStore& cells_;
    NamedCell edPath_;
    NamedCell gamePath_;
    NamedCell game_;
};

} // namespace quillet
