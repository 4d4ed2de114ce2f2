// A save on each page of Clear Sky and Call of Pripyat lands in the right
// section of the right file, under the key the game reads, on a copy of the
// corpus game.

#include "core/Lines.h"
#include "core/Profile.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::TempFolder;

// The parts of the config tree the editor reads, copied into the folder.
void copyGame(const char* game, const TempFolder& folder)
{
    const fs::path from = test::corpusGame(game) / "gamedata/configs";
    const fs::path to = folder.path() / "gamedata/configs";
    for (const char* part : { "misc", "weapons", "text/rus", "ui/textures_descr" }) {
        fs::create_directories(to / part);
        fs::copy(from / part, to / part, fs::copy_options::recursive);
    }
    fs::copy_file(from / "localization.ltx", to / "localization.ltx");
    // The shared corpus is read-only; its copy is the user's game.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

std::vector<fs::path> changedFiles(const char* game, const TempFolder& folder)
{
    std::vector<fs::path> changed;
    const fs::path original = test::corpusGame(game);
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
        if (entry.is_regular_file()
            && test::readBytes(entry.path())
                != test::readBytes(original / fs::relative(entry.path(), folder.path())))
            changed.push_back(entry.path());
    return changed;
}

TEST(LaterGamesSaveTest, EveryPageSavesIntoTheItemsOwnSection)
{
    const struct {
        const char* game;
        const char* arguments;
        const char* file;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        { "cs", "artefact 0 7=0.5", "artefacts.ltx", "af_medusa_absorbation", "burn_immunity", "0.5" },
        { "cop", "outfit 0 1=1234", "outfit.ltx", "novice_outfit", "cost", "1234" },
        { "cop", "outfit 0 11=0.07", "outfit.ltx", "sect_novice_outfit_immunities", "burn_immunity", "0.07" },
        { "cs", "ammo 0 7=0.3", "weapons.ltx", "ammo_9x18_fmj", "k_ap", "0.3" },
        { "cop", "ammo 0 11=5", "weapons.ltx", "ammo_9x18_fmj", "tracer_color_ID", "5" },
        { "cop", "ammo 0 13=2.5", "weapons.ltx", "ammo_9x18_fmj", "k_air_resistance", "2.5" },
        { "cop", "slot1 5 1=777", "w_usp45.ltx", "wpn_usp", "cost", "777" },
        { "cs", "slot2 0 8=700", "w_ak74.ltx", "wpn_ak74", "rpm", "700" },
        // A variant: the key is added to its own section, its base keeps its value.
        { "cop", "slot1 6 1=555", "w_usp45.ltx", "wpn_usp_nimble", "cost", "555" },
    };
    for (const auto& c : cases) {
        TempFolder game;
        copyGame(c.game, game);
        const auto result = test::runCli("--game " + game.gamePath() + " save " + c.arguments);
        EXPECT_EQ(result.status, 0) << c.game << " " << c.arguments << result.output;
        const auto changed = changedFiles(c.game, game);
        ASSERT_EQ(changed.size(), 1u) << c.game << " " << c.arguments;
        EXPECT_EQ(changed[0].filename(), c.file);
        // The writer keeps a comment that followed the old value.
        EXPECT_EQ(cleanValue(profile::readText(changed[0].string(), c.section, c.key)), c.value) << c.arguments;
    }
}

TEST(LaterGamesSaveTest, CallOfPripyatNeverWritesFireWoundProtectionOrMissingKeys)
{
    TempFolder game;
    copyGame("cop", game);
    // Edit 10 is fire_wound_protection, which its engine does not read.
    const auto result = test::runCli("--game " + game.gamePath() + " save outfit 0 10=0.5");
    EXPECT_NE(result.status, 0);
    EXPECT_TRUE(changedFiles("cop", game).empty());
    // Clear Sky reads no air resistance: nothing is written for it either.
    TempFolder cs;
    copyGame("cs", cs);
    EXPECT_NE(test::runCli("--game " + cs.gamePath() + " save ammo 0 13=2.5").status, 0);
    EXPECT_TRUE(changedFiles("cs", cs).empty());
}

} // namespace
} // namespace quillet
