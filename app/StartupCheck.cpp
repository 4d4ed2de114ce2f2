/*
 * Settles where the game is before the rest of the program reads it. check() drives the start: a
 * missing settings file leads to the first run, a command-line folder replaces the stored one, and
 * in each case the folder is then read back from the settings file into the shared cells. The
 * detected game and the required-file report depend on those cells, so they come after.
 * restoreBackups() works from the same cells and so needs check() to have run. File names are
 * appended directly to folders, which is why folders carry a trailing separator.
 */
#include "app/StartupCheck.h"

#include "app/Dialogs.h"
#include "core/GameFileBackups.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "core/ProfileIndex.h"
#include "items/GameDetection.h"
#include "items/widgets/QtText.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace quillet
{

namespace
{

constexpr std::string_view kMainSection = "main";
constexpr std::string_view kGamePathKey = "gamepath";

// Everything up to and including the last "\", ":" or "/".
std::string folderOf(const std::string& file)
{
    // The separator stays in the result: "e:\game\fsgame.ltx" gives "e:\game\". A bare file name
    // has no folder part and gives an empty string.
    const auto end = file.find_last_of("\\:/");
    return end == std::string::npos ? std::string() : file.substr(0, end + 1);
}

std::string withTrailingSeparator(std::string folder)
{
    // empty() is tested first, since back() on an empty string is undefined.
    if (folder.empty() || (folder.back() != '/' && folder.back() != '\\'))
        folder += QDir::separator().toLatin1();
    return folder;
}

} // namespace

std::string settingsFileOf(const std::filesystem::path& programFolder)
{
    // Joining an empty name only adds the closing separator.
    return settingsFileIn(gamePathOf(programFolder / ""));
}

std::string storedGameFolder(const std::filesystem::path& programFolder)
{
    static constexpr std::array<std::string_view, 1> keys = { kGamePathKey };
    std::array<std::optional<std::string>, 1> values;
    readSettings(settingsFileOf(programFolder), kMainSection, keys, values);
    return values[0].value_or(std::string());
}

void readSettings(const std::string& settingsFile, std::string_view section,
    std::span<const std::string_view> keys, std::span<std::optional<std::string>> values)
{
    const std::string bytes = readFile(settingsFile).value_or(std::string());
    const ProfileIndex index(bytes);
    // Without the section the values stay as the caller passed them.
    if (const ProfileSection* found = index.section(section))
        profile::findTextsInBody(found->body, keys, values);
}

StartupCheck::StartupCheck(CellStore& cells, Dialogs& dialogs, std::filesystem::path programFolder)
    : dialogs_(dialogs)
    , programFolder_(std::move(programFolder))
    , cells_(cells)
    , edPath_(cells, "ed_path")
    , gamePath_(cells, "gamepath", TData(std::string()))
    , game_(cells, "game")
{
}

void StartupCheck::setGameFolder(std::string folder)
{
    // Only kept here; check() acts on it, so this call has to come first.
    commandLineFolder_ = withTrailingSeparator(std::move(folder));
}

void StartupCheck::check()
{
    edPath_.write(TData(withTrailingSeparator(gamePathOf(programFolder_))));
    // The existence of the file alone decides what is a first run, so a settings file without a
    // game folder does not bring the questions back.
    if (!isFile(settingsFile()))
        firstRun();
    else if (commandLineFolder_)
        changeGameFolder(*commandLineFolder_);

    // Read back from the file instead of taken from the branch above, so that a cancelled first
    // run passes through here too, with an empty folder.
    gamePath_.write(TData(storedGameFolder(programFolder_)));
    publishDetectedGame(cells_);
    // The game folder and the program's own are where the program writes.
    const std::string programFolder = gamePathOf(programFolder_ / "");
    setWriteFolders({ gamePath_.text(), programFolder });
    removeStaleTemporaryFiles(programFolder + "data");
    reportMissingFiles();
}

void StartupCheck::firstRun()
{
    if (commandLineFolder_) {
        adoptGameFolder(*commandLineFolder_);
        return;
    }
    const QString caption = QStringLiteral("Первый запуск");
    dialogs_.message(caption,
        QStringLiteral("Не забывайте, программа работает только с РАСПАКОВАННОЙ игрой.\r\n"
                       "Проверка на английской версии не производилась."),
        QMessageBox::Information);
    dialogs_.message(caption,
        QStringLiteral("Похоже, что это первый запуск программы.\r\n"
                       "После нажатия кнопки ОК укажите расположение\r\n"
                       "файла fsgame.ltx в папке с игрой.\r\n"
                       "Также будет произведено создание резервных\r\n"
                       "копий рабочих файлов. Им будет добавлено\r\n"
                       "расширение .bak"),
        QMessageBox::Information);

    // The game's usual place on Windows; elsewhere the home folder.
    std::error_code error;
    const std::filesystem::path usualFolder = nativePath("e:\\s.t.a.l.k.e.r");
    const QString folder = std::filesystem::is_directory(usualFolder, error)
        ? QString::fromStdWString(usualFolder.wstring())
        : QDir::homePath();
    const std::optional<QString> chosen
        = dialogs_.openFile(QStringLiteral("Укажите путь к файлу fsgame.ltx в папке игры."),
            QStringLiteral("ltx (*.ltx);;All (*)"), folder, QStringLiteral("fsgame"));
    if (!chosen)
        return;
    // Only the folder of the chosen file counts; its name is not compared with fsgame.ltx. A path
    // that cannot be converted leaves the settings unwritten and no backups made.
    if (const auto file = toGamePath(*chosen))
        adoptGameFolder(folderOf(*file));
    else
        dialogs_.message(caption,
            QStringLiteral("Путь к игре содержит буквы, которых нет в кодировке Windows-1251:\r\n") + *chosen,
            QMessageBox::Critical);
}

void StartupCheck::adoptGameFolder(const std::string& folder)
{
    // The program's data files are opened relative to the current directory,
    // which a file dialog may have moved.
    std::error_code error;
    std::filesystem::current_path(programFolder_, error);
    profile::writeText(settingsFile(), kMainSection, kGamePathKey, folder);
    // On a first run, backups already in the folder are replaced by copies of the present files.
    makeBackups(folder, KeepExisting::No);
}

void StartupCheck::changeGameFolder(const std::string& folder)
{
    // Has to be read before the write below, or the two folders would never differ. The comparison
    // is by exact text: "e:/game/" against a stored "e:\game\" counts as a new folder, and
    // KeepExisting::Yes then keeps the older backups.
    const std::string stored = storedGameFolder(programFolder_);
    profile::writeText(settingsFile(), kMainSection, kGamePathKey, folder);
    // A game folder first named on a later run gets the backups a first run
    // would have made, but what is already there is the older state: kept.
    if (folder != stored)
        makeBackups(folder, KeepExisting::Yes);
}

void StartupCheck::makeBackups(const std::string& folder, KeepExisting keep) const
{
    // The game is detected from the folder itself: during check() this runs before
    // publishDetectedGame(), so game_ does not describe the new folder yet.
    for (std::string_view file : gameDescriptor(detectGame(folder)).requiredFiles) {
        const std::string path = folder + std::string(file);
        if (keep == KeepExisting::Yes && isFile(backupOf(path)))
            continue;
        copyFileAtomic(path, backupOf(path));
    }
}

// Builds one list without duplicates, the required files first, then the recorded ones under the
// current folder. The test for an empty folder matters because every string starts with an empty
// one, which would let in files of other games. The trailing separator keeps "e:\game\" from
// matching "e:\game2\".
void StartupCheck::restoreBackups()
{
    const std::string folder = gamePath_.text();
    std::vector<std::string> files;
    for (std::string_view file : currentGame(game_).requiredFiles)
        files.push_back(folder + std::string(file));
    // Every other file the program changed in this game folder; those of
    // another folder wait until that game is chosen again.
    for (const std::string& file : recordedBackups(settingsFile()))
        if (!folder.empty() && file.starts_with(folder)
            && std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    // A missing backup fails the copy before the game file is touched.
    for (const std::string& file : files)
        copyFileAtomic(backupOf(file), file);
}

void StartupCheck::reportMissingFiles() const
{
    const std::string folder = gamePath_.text();
    const auto& requiredFiles = currentGame(game_).requiredFiles;
    // The missing paths are gathered first so that one message names them all; the start goes on
    // after it is closed.
    std::size_t found = 0;
    QString missing;
    for (std::string_view file : requiredFiles) {
        const std::string path = folder + std::string(file);
        if (isFile(path))
            ++found;
        else
            missing += fromGamePath(path) + QLatin1Char('\r');
    }
    if (found != requiredFiles.size())
        dialogs_.message(QStringLiteral("Отсутствует файл"),
            QStringLiteral("Возможно игра не распакована.\r\nОтсутствуют некоторые необходимые файлы.\r\n")
                + missing,
            QMessageBox::Critical);
}

} // namespace quillet
