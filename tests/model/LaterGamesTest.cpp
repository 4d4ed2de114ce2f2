// Clear Sky and Call of Pripyat, on their whole config trees in the shared
// corpus: what the start lists and names, checked by hand against the files.

#include "core/Cp1251.h"
#include "items/GameModel.h"
#include "items/RecordReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillet
{
namespace
{

// The model's texts are Windows-1251 while this source is UTF-8, so expected names are converted
// before they are compared. The result is dereferenced without a test: pass only text whose
// characters exist in Windows-1251.
std::string cp1251(const char* utf8)
{
    return *utf8ToCp1251(utf8);
}

// One game taken through the start, with the cells it filled. The model is built on a reference to
// the cells, so cells must stay declared before it: members are constructed in that order and
// destroyed in reverse.
struct StartedGame {
    CellStore cells;
    GameModel model { cells };

    explicit StartedGame(const char* game)
    {
        // Neither the model's constructor nor runStart is given a path, so this cell alone tells
        // them which game to open. It has to be written first, as text ending in a slash.
        NamedCell(cells, "gamepath").write(test::corpusGame(game).string() + "/");
        model.runStart();
    }
    StringList list(const char* name) { return NamedCell(cells, name).list(); }
    // The start's lists are parallel, so the place of a section in one list is the place of its
    // name, id or description in another. A section that is not listed gives a readable marker
    // instead of an index past the end, and at() throws if the second list is shorter than the
    // first.
    std::string at(const char* list, const char* sections, const char* section)
    {
        const StringList names = this->list(sections);
        const auto it = std::find(names.begin(), names.end(), section);
        return it == names.end() ? "<not listed>" : this->list(list).at(it - names.begin());
    }
};

// The numbers count the sections of the corpus games, so they change with the corpus and with the
// rules for what is listed.
TEST(LaterGamesTest, EveryListOfBothGamesIsFilledAndNamed)
{
    const struct {
        const char* game;
        std::size_t artefacts, outfits, ammunition, pistols, rifles;
    } cases[] = {
        { "cs", 24, 15, 27, 19, 40 },
        { "cop", 27, 19, 21, 15, 38 },
    };
    for (const auto& c : cases) {
        StartedGame game(c.game);
        // The test writes the path and nothing else, so the model has told the two games apart by
        // itself.
        EXPECT_EQ(NamedCell(game.cells, "game").text(), c.game);
        EXPECT_EQ(game.list("af_array").size(), c.artefacts) << c.game;
        EXPECT_EQ(game.list("out_array").size(), c.outfits) << c.game;
        EXPECT_EQ(game.list("ammo_array").size(), c.ammunition) << c.game;
        EXPECT_EQ(game.list("slot1_sec_name").size(), c.pistols) << c.game;
        EXPECT_EQ(game.list("slot2_sec_name").size(), c.rifles) << c.game;
        for (const char* names : { "af_name", "out_name", "ammo_name", "slot1_name", "slot2_name" })
            EXPECT_FALSE(game.list(names).empty()) << c.game << " " << names;
        // An item is addressed by one index in all lists of its page, so a name or description
        // list must be exactly as long as its section list: 24 names for the 24 artefacts of Clear
        // Sky, for example.
        EXPECT_EQ(game.list("af_name").size(), c.artefacts);
        EXPECT_EQ(game.list("slot2_description").size(), c.rifles);
    }
}

TEST(LaterGamesTest, NamesComeFromEveryTextFileOfTheLanguage)
{
    const struct {
        const char* game;
        const char* names;
        const char* sections;
        const char* section;
        const char* expected;
    } cases[] = {
        // st_items_artefacts.xml
        { "cs", "af_name", "af_array", "af_medusa", "«Медуза»" },
        // st_items_outfit.xml, in each game its own text
        { "cs", "out_name", "out_array", "cs_light_outfit", "Бронежилет ЧН-1" },
        { "cop", "out_name", "out_array", "novice_outfit", "Кожаный плащ" },
        // st_items_weapons.xml holds the ammunition too
        { "cop", "ammo_name", "ammo_array", "ammo_9x19_fmj", "Патроны 9х19 мм FMJ" },
        { "cs", "ammo_name", "ammo_array", "ammo_9x19_fmj", "Патроны 9х19 мм ЦМО" },
        // two Clear Sky ids that no text file defines show themselves
        { "cs", "ammo_name", "ammo_array", "ammo_223_fmj", "st_ammo_223_fmj" },
        { "cs", "ammo_name", "ammo_array", "ammo_9x39_sp5", "ammo-9x39-sp5" },
        { "cop", "slot1_name", "slot1_sec_name", "wpn_pm_actor", "Наградной ПМм" },
        { "cop", "slot2_name", "slot2_sec_name", "wpn_ak74u", "АКМ-74/2У" },
    };
    // The two rows without a text expect the string id itself. Those ids are ASCII, which the
    // conversion to Windows-1251 leaves as it is.
    for (const auto& c : cases) {
        StartedGame game(c.game);
        EXPECT_EQ(game.at(c.names, c.sections, c.section), cp1251(c.expected)) << c.game << " " << c.section;
    }
}

TEST(LaterGamesTest, WeaponsAreTheSectionsOfSlotOneAndTwoWithVariantsAfterTheirBase)
{
    StartedGame cop("cop");
    const StringList pistols = cop.list("slot1_sec_name");
    EXPECT_EQ(pistols,
        (StringList { "wpn_hpsa", "wpn_pm", "wpn_pm_actor", "wpn_pb", "wpn_walther", "wpn_usp", "wpn_usp_nimble",
            "wpn_fort", "wpn_fort_snag", "wpn_colt1911", "wpn_beretta", "wpn_desert_eagle",
            "wpn_desert_eagle_nimble", "wpn_sig220", "wpn_sig220_nimble" }));
    // [wpn_usp] lives in w_usp45.ltx; its variant inherits the slot.
    const auto usp = std::find(pistols.begin(), pistols.end(), "wpn_usp") - pistols.begin();
    // The slot1 list holds the file of each pistol, parallel to the section names. In the order
    // above wpn_usp has index 5, so usp + 1 is 6, wpn_usp_nimble. If wpn_usp were missing, usp
    // would equal the size of the list and at() would throw.
    EXPECT_TRUE(cop.list("slot1").at(usp).ends_with("w_usp45.ltx"));
    EXPECT_TRUE(cop.list("slot1").at(usp + 1).ends_with("w_usp45.ltx"));

    StartedGame cs("cs");
    const StringList rifles = cs.list("slot2_sec_name");
    const auto first = std::find(rifles.begin(), rifles.end(), "wpn_sig550") - rifles.begin();
    // The next check builds a range of five entries from iterators, so the test must stop here
    // when fewer remain. With 40 rifles, first may be 35 at most; a section that is not found
    // gives 40 and fails too.
    ASSERT_LT(first + 4, static_cast<long>(rifles.size()));
    EXPECT_EQ(StringList(rifles.begin() + first, rifles.begin() + first + 5),
        (StringList { "wpn_sig550", "wpn_sig_no_draw_sound", "wpn_sig_with_scope", "wpn_sig550_minigame",
            "wpn_sig550_up2" }));
    // A variant of a variant follows its root weapon; hud sections and
    // grenades, knives and binoculars are no slot 1 or 2 weapons.
    const StringList copRifles = cop.list("slot2_sec_name");
    const auto groza = std::find(copRifles.begin(), copRifles.end(), "wpn_groza") - copRifles.begin();
    // One other entry stands between wpn_groza and this variant, hence the offset of 2.
    EXPECT_EQ(copRifles.at(groza + 2), "wpn_groza_specops");
    for (const StringList& list : { rifles, pistols, copRifles })
        for (const std::string& name : list) {
            EXPECT_FALSE(name.ends_with("_hud")) << name;
            EXPECT_NE(name, "wpn_knife");
            EXPECT_NE(name, "wpn_binoc");
        }
    // The string ids are the effective ones: a variant without its own inv_name has its base's.
    EXPECT_EQ(cs.at("slot2_inv_name", "slot2_sec_name", "wpn_ak74_minigame"),
        cs.at("slot2_inv_name", "slot2_sec_name", "wpn_ak74"));
    // And so the name and description shown are its base's, not an id or nothing.
    const std::pair<StartedGame*, const char*> variants[]
        = { { &cs, "wpn_ak74_minigame" }, { &cs, "wpn_sig550_up2" }, { &cs, "wpn_gauss_aes" } };
    for (const auto& [game, section] : variants) {
        EXPECT_FALSE(game->at("slot2_name", "slot2_sec_name", section).empty()) << section;
        // A string id that no text file defines is shown as it is, so a name that starts with
        // "st_" means the lookup found no text.
        EXPECT_FALSE(game->at("slot2_name", "slot2_sec_name", section).starts_with("st_")) << section;
        EXPECT_FALSE(game->at("slot2_description", "slot2_sec_name", section).empty()) << section;
    }
    // The checks in the loop would accept the name of any weapon; these compare the exact texts.
    EXPECT_EQ(cs.at("slot2_name", "slot2_sec_name", "wpn_ak74_minigame"), cp1251("АКМ-74/2"));
    EXPECT_EQ(cs.at("slot2_name", "slot2_sec_name", "wpn_gauss_aes"), cp1251("Ружьё ЭМ1"));
    EXPECT_EQ(cs.at("out_name", "out_array", "stalker_outfit_up_stalk"), cp1251("Комбинезон «Заря»"));
    EXPECT_EQ(cop.at("out_name", "out_array", "stalker_outfit_barge"), cp1251("Комбинезон «Заря»"));
}

TEST(LaterGamesTest, HelmetsFollowTheOutfitsInCallOfPripyatOnly)
{
    StartedGame cop("cop");
    const StringList outfits = cop.list("out_array");
    // Helmets are the last seven of the 19 entries that Call of Pripyat lists, after twelve
    // outfits. Their order is checked as well, and the subtraction needs a list of at least seven.
    const StringList tail(outfits.end() - 7, outfits.end());
    EXPECT_EQ(tail,
        (StringList { "helm_respirator", "helm_hardhat", "helm_protective", "helm_tactic", "helm_battle",
            "helm_hardhat_snag", "helm_respirator_joker" }));
    // The tail covers the last seven entries only, so the count runs over the whole list.
    EXPECT_EQ(std::count(outfits.begin(), outfits.end(), "helmet"), 0);
    EXPECT_EQ(cop.at("out_name", "out_array", "helm_respirator"), cp1251("Противогаз"));

    StartedGame cs("cs");
    for (const std::string& name : cs.list("out_array"))
        EXPECT_FALSE(name.starts_with("helm")) << name;
}

// The record of the first item of each page reads the keys the game reads.
TEST(LaterGamesTest, RecordsShowTheValuesOfTheFiles)
{
    const struct {
        const char* game;
        Category category;
        const char* section;
        int channel;
        const char* expected;
    } cases[] = {
        { "cop", Category::Ammo, "ammo_9x18_fmj", 21, "0.15" }, // k_ap, not k_pierce
        { "cop", Category::Ammo, "ammo_9x18_fmj", 29, "1.5" }, // k_air_resistance
        { "cs", Category::Ammo, "ammo_9x18_fmj", 21, "0.1" },
        { "cop", Category::Slot1, "wpn_pm", 8, "400" }, // cost
        { "cs", Category::Slot2, "wpn_ak74", 17, "650" }, // rpm
        { "cop", Category::Outfit, "novice_outfit", 11, "500" }, // cost
        { "cop", Category::Outfit, "novice_outfit", 22, "0.05" }, // burn_immunity of its immunity section
        { "cop", Category::Artefact, "af_medusa", 6, "4000" }, // cost
    };
    for (const auto& c : cases) {
        StartedGame game(c.game);
        RecordReader reader(game.cells, c.category);
        std::map<int, std::string> values;
        // Each value arrives as a channel number followed by its text: toInteger gives the first,
        // rest the second. The callback has to be set before readItem, which delivers the values
        // through it, and a later value on a channel replaces an earlier one.
        reader.onValue = [&](const TData& value) { values[value.toInteger()] = value.rest().toText(); };
        const char* sections = c.category == Category::Ammo ? "ammo_array"
            : c.category == Category::Slot1                 ? "slot1_sec_name"
            : c.category == Category::Slot2                 ? "slot2_sec_name"
            : c.category == Category::Outfit                ? "out_array"
                                                            : "af_array";
        const StringList names = game.list(sections);
        const auto index = std::find(names.begin(), names.end(), c.section) - names.begin();
        // The reader takes an item's position in the section list of its category, not its section
        // name.
        reader.readItem(TData(static_cast<std::int32_t>(index)));
        // The index operator adds an empty text for a channel that never came, so a missing value
        // fails as a mismatch with "".
        EXPECT_EQ(values[c.channel], c.expected) << c.game << " " << c.section << " channel " << c.channel;
        if (c.category == Category::Ammo && std::string(c.game) == "cs") {
            // This uses count because the index operator would itself add the channel. The Clear
            // Sky row has looked up channel 21 only, so 29 is there only if the reader sent it.
            EXPECT_EQ(values.count(29), 0u) << "Clear Sky reads no air resistance";
        }
    }
}

} // namespace
} // namespace quillet
