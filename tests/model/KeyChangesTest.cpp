// What the program changed in game files with a backup, and the way back.

#include "core/KeyChanges.h"
#include "core/FileLock.h"
#include "core/GameFileBackups.h"
#include "core/GameView.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

// A weapon file as the game has them: comments, a parent, CR LF line ends.
const std::string kWeapon = "; rifles\r\n"
                            "[wpn_base]\r\n"
                            "cost = 100\r\n"
                            "hit_power = 0.5, 0.5, 0.5, 0.5\r\n"
                            "\r\n"
                            "[wpn_ak74]:wpn_base\r\n"
                            "inv_weight\t= 3.2 ; kg\r\n"
                            "fire_distance = 600\r\n"
                            "\r\n"
                            "[wpn_abakan]:wpn_base\r\n"
                            "cost = 5000 // dear\r\n";

// A weapon file and its backup with the same bytes, so a test starts with no changes. Each object
// has a temporary folder of its own, which lets one test use several side by side.
struct WeaponFile {
    WeaponFile()
    {
        writeBytes(file, kWeapon);
        writeBytes(backupOf(file), kWeapon);
    }
    TempFolder folder;
    // Built from the folder, so it must stay declared after it.
    std::string file = folder.file("w_rifles.ltx");
};

// Tells a key that is absent from one whose value is empty.
std::string show(const std::optional<std::string>& value)
{
    return value ? *value : "(none)";
}

// Turns changes into lines that can be compared as a list. The file is not part of a line, so
// tests that care about it look at it separately.
std::vector<std::string> listed(const std::vector<KeyChange>& changes)
{
    std::vector<std::string> lines;
    for (const KeyChange& change : changes)
        lines.push_back(
            change.section + " " + change.key + ": " + show(change.oldValue) + " -> " + show(change.newValue));
    return lines;
}

} // namespace

TEST(KeyChanges, ListsEveryKeyWhoseValueDiffersAndNothingElse)
{
    WeaponFile weapon;
    EXPECT_TRUE(changedKeys(weapon.file).empty());

    // The space in front belongs to the text written. The change is still listed as 2.9, because
    // values are reported without the spaces around them.
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "inv_weight", " 2.9"));
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_abakan", "cost", " 4500"));
    // An inherited key saved into the item's own section: it was 100 through
    // the parent, and the parent stays as it was.
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "cost", " 2500"));
    // The same value in other spelling is no change for the game.
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "fire_distance", "600   "));
    // The file has no [wpn_new], so the write adds the section as well as the key.
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_new", "cost", " 1"));

    // The order is that of the file, not of the writes: the cost of wpn_ak74 was written after
    // that of wpn_abakan but comes before it, behind the keys its section already had.
    EXPECT_EQ(listed(changedKeys(weapon.file)),
        (std::vector<std::string> {
            "wpn_ak74 inv_weight: 3.2 -> 2.9",
            "wpn_ak74 cost: 100 -> 2500",
            "wpn_abakan cost: 5000 -> 4500",
            "wpn_new cost: (none) -> 1",
        }));
    EXPECT_EQ(changedKeys(weapon.file).front().file, weapon.file);
}

TEST(KeyChanges, ARemovedKeyAndAChangedParentAreListedWhereTheyWereChanged)
{
    WeaponFile weapon;
    std::string text = kWeapon;
    // 21 is the length of the line with its CR LF, so the whole line goes and no empty one stays.
    text.erase(text.find("fire_distance = 600\r\n"), 21);
    // Finds the first match, which is the cost of wpn_base.
    text.replace(text.find("cost = 100"), 10, "cost = 150");
    writeBytes(weapon.file, text);
    // wpn_ak74 inherits the cost and so also gets 150, but the change is listed once, at the
    // parent. The removed fire_distance has no new value, as no parent supplies one.
    EXPECT_EQ(listed(changedKeys(weapon.file)),
        (std::vector<std::string> { "wpn_base cost: 100 -> 150", "wpn_ak74 fire_distance: 600 -> (none)" }));
}

TEST(KeyChanges, RevertingEveryChangeGivesTheBackupByteForByte)
{
    WeaponFile weapon;
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "inv_weight", " 2.9"));
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_abakan", "cost", " 4500"));
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "cost", " 2500"));
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_new", "cost", " 1"));
    std::string text = readBytes(weapon.file);
    text.erase(text.find("fire_distance = 600\r\n"), 21);
    writeBytes(weapon.file, text);

    const auto changes = changedKeys(weapon.file);
    // Four writes and one removed line. Together they cover a changed value, an inherited key made
    // the section's own, a new section and a missing key.
    ASSERT_EQ(changes.size(), 5u);
    // One key back: only its line changes, the rest stay as they are.
    EXPECT_EQ(revertKey(weapon.file, "WPN_AK74", "inv_weight"), RevertFailure::None);
    // The tab and the comment are back as well, not only the number. The section was asked for in
    // capitals, so its case does not matter.
    EXPECT_NE(readBytes(weapon.file).find("inv_weight\t= 3.2 ; kg\r\n"), std::string::npos);
    EXPECT_EQ(changedKeys(weapon.file).size(), 4u);
    EXPECT_EQ(revertKey(weapon.file, "wpn_ak74", "inv_weight"), RevertFailure::NotChanged);

    // The list is made once, before the first revert, so the reverts in the loop do not disturb
    // it.
    for (const KeyChange& change : changedKeys(weapon.file))
        EXPECT_EQ(revertKey(weapon.file, change.section, change.key), RevertFailure::None) << change.key;
    // For this the [wpn_new] header must go along with its key, and the fire_distance line must
    // return to its old place.
    EXPECT_EQ(readBytes(weapon.file), kWeapon);
    EXPECT_TRUE(changedKeys(weapon.file).empty());
}

TEST(KeyChanges, RevertWithoutBackupOrOfAnUnchangedKeyWritesNothing)
{
    WeaponFile weapon;
    // Without a backup there is nothing to compare with or to take a value from.
    std::filesystem::remove(backupOf(weapon.file));
    EXPECT_EQ(revertKey(weapon.file, "wpn_ak74", "cost"), RevertFailure::NoBackup);
    WeaponFile gone;
    // Here the backup stays and the file itself is missing. A revert must not bring it back to
    // life from the backup.
    std::filesystem::remove(gone.file);
    EXPECT_EQ(revertKey(gone.file, "wpn_ak74", "cost"), RevertFailure::WriteFailed);
    EXPECT_FALSE(std::filesystem::exists(gone.file));
    WeaponFile same;
    // Rewriting the file with the same bytes would pass the comparison of contents; the time of
    // the last write is there to show it.
    const auto before = std::filesystem::last_write_time(same.file);
    // wpn_ak74 only inherits its cost. Neither the file nor the backup has the key in that
    // section, so there is nothing to revert, just as for a section that does not exist.
    EXPECT_EQ(revertKey(same.file, "wpn_ak74", "cost"), RevertFailure::NotChanged);
    EXPECT_EQ(revertKey(same.file, "wpn_missing", "cost"), RevertFailure::NotChanged);
    EXPECT_EQ(std::filesystem::last_write_time(same.file), before);
    EXPECT_EQ(readBytes(same.file), kWeapon);
}

TEST(KeyChanges, RevertWaitsForTheFilesLockAndSaysWhyItGaveUp)
{
    WeaponFile weapon;
    ASSERT_TRUE(profile::writeText(weapon.file, "wpn_ak74", "inv_weight", " 2.9"));
    const std::string changed = readBytes(weapon.file);
    {
        // Another writer holds the file for longer than a revert waits.
        FileLock other;
        // The lock lives in the inner block, so leaving the block releases it before the revert at
        // the end.
        ASSERT_TRUE(other.acquire(weapon.file));
        WriteResult write;
        // The last argument is optional and receives the reason behind WriteFailed, here that the
        // file was busy.
        EXPECT_EQ(revertKey(weapon.file, "wpn_ak74", "inv_weight", &write), RevertFailure::WriteFailed);
        EXPECT_EQ(write.failure, WriteFailure::Busy);
        EXPECT_EQ(readBytes(weapon.file), changed);
    }
    // The same call succeeds once the lock is gone, so the failed attempt left nothing in the way.
    EXPECT_EQ(revertKey(weapon.file, "wpn_ak74", "inv_weight"), RevertFailure::None);
    EXPECT_EQ(readBytes(weapon.file), kWeapon);
}

TEST(KeyChanges, AParentInAnotherFileGivesTheInheritedValueOnEachSide)
{
    // system.ltx includes the weapons; the gun's parent lives in another file.
    TempFolder game;
    const auto config = game.path() / "gamedata" / "config";
    std::filesystem::create_directories(config / "weapons");
    writeBytes(config / "system.ltx", "#include \"weapons\\weapons.ltx\"\r\n");
    // The parent's file is included first, so [wpn_base] is known when [wpn_gun] names it.
    writeBytes(config / "weapons" / "weapons.ltx", "#include \"w_base.ltx\"\r\n#include \"w_gun.ltx\"\r\n");
    const std::string base = (config / "weapons" / "w_base.ltx").string();
    const std::string gun = (config / "weapons" / "w_gun.ltx").string();
    writeBytes(base, "[wpn_base]\r\ncost = 100\r\nrpm = 600\r\n");
    writeBytes(gun, "[wpn_gun]:wpn_base\r\ninv_weight = 3\r\n");
    // Copied before any write, so both backups hold the original values.
    for (const std::string& file : { base, gun })
        std::filesystem::copy_file(file, backupOf(file));

    // The inherited cost saved into the gun's own section; the base's rpm changed.
    ASSERT_TRUE(profile::writeText(gun, "wpn_gun", "cost", " 2500"));
    // The gun gets an rpm of its own, while the base's rpm changes too. The old value must then
    // come from the base as it was, 600, and not as it is now, 650.
    ASSERT_TRUE(profile::writeText(gun, "wpn_gun", "rpm", " 700"));
    ASSERT_TRUE(profile::writeText(base, "wpn_base", "rpm", " 650"));

    const GameLayout layout { "gamedata\\config\\", "system.ltx", {} };
    // Made after the writes, so what it reads of the base is already the changed file; the old
    // values need the backups.
    const GameView view(layout, game.gamePath());
    // Makes sure the includes were followed. Otherwise the comparison below would fail for want of
    // a parent.
    ASSERT_TRUE(view.section("wpn_base"));
    EXPECT_EQ(listed(changedKeys(std::vector<std::string> { base, gun }, &view)),
        (std::vector<std::string> {
            "wpn_base rpm: 600 -> 650", "wpn_gun cost: 100 -> 2500",
            "wpn_gun rpm: 600 -> 700", // the base's backup, not its 650 of now
        }));
    // Without the game view the parent is unknown: the old values are none.
    EXPECT_EQ(listed(changedKeys(gun)),
        (std::vector<std::string> { "wpn_gun cost: (none) -> 2500", "wpn_gun rpm: (none) -> 700" }));

    // A save of the value the gun inherits anyway is no change for the game.
    ASSERT_TRUE(revertKey(gun, "wpn_gun", "cost") == RevertFailure::None);
    // The revert took the gun's own cost away again. Writing 100 puts the key back with the value
    // the base gives it anyway.
    ASSERT_TRUE(profile::writeText(gun, "wpn_gun", "cost", " 100"));
    // Only rpm is left, 600 to 700. The gun's file alone is passed, yet its parent is still found
    // through the view.
    EXPECT_EQ(changedKeys(std::vector<std::string> { gun }, &view).size(), 1u);
}

TEST(KeyChanges, FindsTheLtxFilesWithABackupAnywhereInTheConfigFolder)
{
    TempFolder game;
    const auto config = game.path() / "gamedata" / "config";
    std::filesystem::create_directories(config / "weapons");
    std::filesystem::create_directories(config / "misc");
    // The files are empty, so a backup counts by being there, not by differing. outfit.ltx has no
    // backup, gone.ltx.bak has no file and the XML pair is not .ltx, so those stay out. Extensions
    // in capitals are accepted.
    for (const char* file :
        { "weapons/w_ak74.ltx", "weapons/w_ak74.ltx.bak", "weapons/W_SVD.LTX", "weapons/W_SVD.LTX.BAK",
            "misc/outfit.ltx", "misc/gone.ltx.bak", "misc/string_table.xml", "misc/string_table.xml.bak" })
        writeBytes(config / file, "");
    // The capital W sorts before the small w, so W_SVD.LTX comes first.
    EXPECT_EQ(filesWithBackups(game.gamePath()),
        (std::vector<std::string> { game.listedFile("gamedata/config/weapons/W_SVD.LTX"),
            game.listedFile("gamedata/config/weapons/w_ak74.ltx") }));
    // A folder without gamedata gives an empty list and no error.
    TempFolder empty;
    EXPECT_TRUE(filesWithBackups(empty.gamePath()).empty());

    // Clear Sky and Call of Pripyat keep theirs in gamedata/configs.
    TempFolder later;
    const auto configs = later.path() / "gamedata" / "configs" / "weapons";
    std::filesystem::create_directories(configs);
    writeBytes(configs / "w_ak74.ltx", "");
    writeBytes(configs / "w_ak74.ltx.bak", "");
    EXPECT_EQ(filesWithBackups(later.gamePath()),
        (std::vector<std::string> { later.listedFile("gamedata/configs/weapons/w_ak74.ltx") }));
}

TEST(KeyChangesCommand, ListsTwoSavedValuesAsJsonAndRevertsThemToTheBackupsBytes)
{
    TempFolder game;
    // Works on a copy, because the save and the reverts write into the game.
    game.copyFrom(sampleGame());
    const std::string ak74 = game.file("gamedata/config/weapons/w_ak74.ltx");
    // The backup the editor makes before its first write into the file.
    std::filesystem::copy_file(ak74, backupOf(ak74));
    // Kept to compare with after the last revert.
    const std::string original = readBytes(ak74);
    const std::string options = "--game " + game.gamePath() + " ";

    EXPECT_EQ(runCli(options + "changes").output, "[]\n");
    // 1 and 8 are the numbers of the values in the record; the list below shows them arrive as
    // cost and rpm.
    ASSERT_EQ(runCli(options + "save slot2 0 1=4321 8=650").status, 0);
    const auto changes = runCli(options + "changes");
    ASSERT_EQ(changes.status, 0);
    // The start both entries share. The path goes through jsonEscaped, since a backslash in it is
    // doubled in JSON.
    const std::string file = "{\"file\": \""
        + test::jsonEscaped(game.listedFile("gamedata/config/weapons/w_ak74.ltx"))
        + "\", \"section\": \"wpn_ak74\", ";
    EXPECT_EQ(changes.output,
        "[\n  " + file + "\"key\": \"cost\", \"old\": \"2200\", \"new\": \"4321\"},\n  " + file
            + "\"key\": \"rpm\", \"old\": \"600\", \"new\": \"650\"}\n]\n");

    EXPECT_EQ(runCli(options + "revert " + ak74 + " wpn_ak74 cost").status, 0);
    // The second revert of the same key finds nothing to undo and ends with status 1.
    EXPECT_EQ(runCli(options + "revert " + ak74 + " wpn_ak74 cost").status, 1);
    EXPECT_EQ(runCli(options + "revert " + ak74 + " wpn_ak74 rpm").status, 0);
    EXPECT_EQ(readBytes(ak74), original);
    EXPECT_EQ(runCli(options + "changes").output, "[]\n");
    // The key is missing from the command line, which is a wrong call and gives 2, not the 1 of a
    // revert that was refused.
    EXPECT_EQ(runCli(options + "revert " + ak74 + " wpn_ak74").status, 2);
}
