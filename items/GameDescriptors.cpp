/*
 * Holds the table of what differs between the three games and answers lookups in it. A caller gets
 * a descriptor by enum value or by the id text in a cell, then asks it for key names, differences
 * or the layout to load. The table is built on the first call and not changed afterwards, so the
 * references and pointers handed out stay valid until the program ends.
 */
#include "items/GameDescriptor.h"

namespace quillet
{

namespace
{

constexpr const char* kImmunityHintFirst
    = "влияние внешних факторов. Поглощение: 1.0 - без действия, меньше - лучше (в Тени Чернобыля)";
constexpr const char* kImmunityHintLater
    = "влияние внешних факторов. Поглощение: 0 - без действия, больше - "
      "лучше (в Чистом небе и Зове Припяти; в Тени Чернобыля без действия 1.0)";

// The later engines read armour piercing and the tracer colour under other
// names; only the last one reads the air resistance of a bullet.
constexpr KeyDifference kArmourPiercing { "k_pierce", "k_ap" };
constexpr KeyDifference kTracerColour { "tracers_color_ID", "tracer_color_ID" };
// No reason is given, which marks a key without a row in the panel; the fire_wound_protection
// entry below carries one and so keeps its row disabled.
constexpr KeyDifference kNoAirResistance { "k_air_resistance", nullptr };
constexpr LabelDifference kArmourPiercingLabel { "проникающ.", "бронебойность", "бронебойность (k_ap)" };
// Its entries pass this caption as both the first game's text and the shown text, so that just the
// hint varies by game.
constexpr const char* kImmunityCaption = "Внешнее воздействие";

// Clear Sky and Call of Pripyat keep the same files under configs/.
const std::vector<const char*> kLaterGamesRequiredFiles = {
    "gamedata\\configs\\misc\\artefacts.ltx",
    "gamedata\\configs\\misc\\outfit.ltx",
    "gamedata\\configs\\text\\rus\\st_items_artefacts.xml",
    "gamedata\\configs\\text\\rus\\st_items_outfit.xml",
    "gamedata\\configs\\text\\rus\\st_items_weapons.xml",
    "gamedata\\configs\\ui\\textures_descr\\ui_icons_npc.xml",
    "gamedata\\configs\\weapons\\weapons.ltx",
};

// Copies kLaterGamesRequiredFiles, which is itself filled during static initialization, so a
// static initializer in another source file must not reach this function.
const std::vector<GameDescriptor>& table()
{
    // The entries stand in the order of GameId, because gameDescriptor uses the enum value as the
    // index. Members are filled by position, so a new field in GameDescriptor has to be given at
    // the same place in each entry.
    static const std::vector<GameDescriptor> games = {
        { GameId::Soc, "soc", "gamedata\\config\\", "system.ltx", "defines.ltx", "misc\\artefacts.ltx",
            "misc\\outfit.ltx", "weapons\\weapons.ltx", "ui\\ui_icons_npc.xml", NpcIconForm::TextureList,
            {
                "gamedata\\config\\misc\\artefacts.ltx",
                "gamedata\\config\\misc\\outfit.ltx",
                "gamedata\\config\\text\\rus\\string_table_enc_zone.xml",
                "gamedata\\config\\text\\rus\\string_table_outfit.xml",
                "gamedata\\config\\text\\rus\\string_table_enc_weapons.xml ",
                "gamedata\\config\\ui\\ui_icons_npc.xml",
                "gamedata\\config\\weapons\\weapons.ltx",
            },
            StringTableRule::CategoryTables, WeaponRule::SectionNamedAfterFile, { kNoAirResistance }, nullptr, 0,
            { { kImmunityCaption, kImmunityCaption, kImmunityHintFirst } } },
        { GameId::Cs, "cs", "gamedata\\configs\\", "system.ltx", "defines.ltx", "misc\\artefacts.ltx",
            "misc\\outfit.ltx", "weapons\\weapons.ltx", "ui\\textures_descr\\ui_icons_npc.xml",
            NpcIconForm::FileElement, kLaterGamesRequiredFiles, StringTableRule::EveryFileOfLanguage,
            WeaponRule::EverySectionBySlot, { kArmourPiercing, kTracerColour, kNoAirResistance }, nullptr, 0,
            { kArmourPiercingLabel, { kImmunityCaption, kImmunityCaption, kImmunityHintLater } } },
        { GameId::Cop, "cop", "gamedata\\configs\\", "system.ltx", "defines.ltx", "misc\\artefacts.ltx",
            "misc\\outfit.ltx", "weapons\\weapons.ltx", "ui\\textures_descr\\ui_icons_npc.xml",
            NpcIconForm::FileElement, kLaterGamesRequiredFiles, StringTableRule::EveryFileOfLanguage,
            WeaponRule::EverySectionBySlot,
            { kArmourPiercing, kTracerColour,
                { "fire_wound_protection", nullptr,
                    "Зов Припяти не читает fire_wound_protection: защиту от пуль задают bones_koeff_protection "
                    "и hit_fraction_actor (их можно изменить в окне «Все параметры…»)" } },
            "helm_", 11, { kArmourPiercingLabel, { kImmunityCaption, kImmunityCaption, kImmunityHintLater } } },
    };
    return games;
}

} // namespace

GameLayout GameDescriptor::layout() const
{
    // The definitions file comes ahead of the item files because it holds the parents their
    // sections name.
    return { configRoot, rootFile, { definesFile, artefactsFile, outfitFile, weaponsFile } };
}

const KeyDifference* GameDescriptor::keyDifference(std::string_view firstGameKey) const
{
    // Compares the text, not the pointers, and case counts; the first match wins.
    for (const KeyDifference& difference : keyDifferences)
        if (firstGameKey == difference.firstGameKey)
            return &difference;
    return nullptr;
}

std::string_view GameDescriptor::key(std::string_view firstGameKey) const
{
    // For example, k_pierce becomes k_ap in cs and cop but stays k_pierce in soc, and
    // fire_wound_protection gives an empty view in cop alone.
    const KeyDifference* difference = keyDifference(firstGameKey);
    // This hands back the caller's own view, so the text behind the argument must outlive the
    // result.
    if (!difference)
        return firstGameKey;
    // The null test has to come first: a string_view must not be built from a null pointer.
    return difference->key ? difference->key : std::string_view();
}

const std::vector<GameDescriptor>& gameDescriptors()
{
    return table();
}

const GameDescriptor& gameDescriptor(GameId game)
{
    // The index is not checked, so the enum and the table have to grow together.
    return table()[static_cast<std::size_t>(game)];
}

const GameDescriptor& currentGame(const NamedCell& gameCell)
{
    const std::string id = gameCell.text();
    // Ids match exactly, so an empty cell or one spelled "CS" ends at the first game.
    for (const auto& game : table())
        if (id == game.id)
            return game;
    return gameDescriptor(GameId::Soc);
}

std::string configFile(const std::string& gameFolder, const GameDescriptor& game, std::string_view relative)
{
    // No separator is added between the parts: "C:\game\" with cs and "misc\outfit.ltx" gives
    // "C:\game\gamedata\configs\misc\outfit.ltx".
    return gameFolder + game.configRoot + std::string(relative);
}

} // namespace quillet
