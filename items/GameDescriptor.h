#pragma once
// What the three games of the series differ in, for the editor: where their
// configuration lives, how their string tables and weapon files are found,
// and which keys their engines read for the same parameter. One descriptor per
// game; the game is detected from the folder at start and published in the
// cell `game` as its id, which every part that differs looks up here.

#include "core/GameView.h"
#include "core/NamedCells.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

enum class GameId { Soc, Cs, Cop };

// How the game finds the texts of its string ids.
enum class StringTableRule {
    // One table per category, named by the editor (the first game's
    // localization.ltx lists the three it needs among others).
    CategoryTables,
    // Every text/<language>/*.xml, in name order; a later file overrides an
    // earlier one's id. localization.ltx names the language.
    EveryFileOfLanguage,
};

// Which sections of the weapon files are the weapons of slot 1 and 2.
enum class WeaponRule {
    // The first `slot` line of each included file sorts the file, and its one
    // weapon is the section named after the file (w_ak74.ltx: wpn_ak74).
    SectionNamedAfterFile,
    // Every section of the included files whose effective `slot` is 1 or 2
    // and that has an inv_name; variants follow their base weapon.
    EverySectionBySlot,
};

// How ui_icons_npc.xml wraps its texture lines.
enum class NpcIconForm {
    TextureList, // <ui_texture><file_name>…</file_name><texture …/>…
    FileElement, // <w><file name="ui\ui_icons_npc"><texture …/>…</file></w>
};

struct KeyDifference {
    const char* firstGameKey;
    const char* key; // nullptr: this game's engine does not read it
    // Why the game does not read it (UTF-8): its fields are shown disabled
    // with this tool-tip. A key without a reason is one only other games read:
    // this game's panel has no row for it.
    const char* whyNotRead = nullptr;
};

struct LabelDifference {
    const char* firstGameText; // the caption as the panel tables spell it (UTF-8)
    const char* text; // in this game
    const char* hint;
};

struct GameDescriptor {
    GameId game;
    const char* id; // "soc", "cs", "cop": what `game` holds and quillet-cli prints
    // Relative to the game folder, with a trailing backslash; the files below
    // are relative to it.
    const char* configRoot;
    // The file the game loads its whole configuration from, and the one that
    // holds the parent sections the item files name.
    const char* rootFile;
    const char* definesFile;
    const char* artefactsFile;
    const char* outfitFile;
    const char* weaponsFile;
    const char* npcIconFile;
    NpcIconForm npcIconForm;
    // The files whose absence the start reports and which a first run backs
    // up, relative to the game folder (one of the first game's ends in a
    // blank: its backup keeps that name).
    std::vector<const char*> requiredFiles;
    StringTableRule stringTables;
    WeaponRule weapons;

    // The keys of the editor's key lists (named as the first game reads them)
    // that this game reads under another name or not at all.
    std::vector<KeyDifference> keyDifferences;
    // The name prefix and slot of the helmets, listed after the outfits
    // (nullptr: the game has none).
    const char* helmetPrefix;
    int helmetSlot;
    // Panel captions that say something else in this game.
    std::vector<LabelDifference> labelDifferences;

    // What the game view of this game loads: the root file with everything it
    // includes, and the parents and item files where the root file is
    // missing or leaves them out.
    GameLayout layout() const;

    // The key this game reads for a key of the lists; empty when it reads none.
    std::string_view key(std::string_view firstGameKey) const;
    // The difference for that key, or null when the game reads it as named.
    const KeyDifference* keyDifference(std::string_view firstGameKey) const;
};

// The three games, in the order of GameId.
const std::vector<GameDescriptor>& gameDescriptors();
const GameDescriptor& gameDescriptor(GameId game);

// The descriptor of the game a `game` cell names; the first game when it
// names none, so that parts used without a detected game behave as before.
const GameDescriptor& currentGame(const NamedCell& gameCell);

// The full path of a file of the game's configuration: the game folder (with
// its trailing separator), the game's config root, then the relative path.
std::string configFile(const std::string& gameFolder, const GameDescriptor& game, std::string_view relative);

} // namespace quillet
