#pragma once
// A game folder with N times the items of another: every section of the item
// files and every string id repeated N − 1 times under new names (suffix
// "_x1", "_x2", …), every included weapon file copied under the same suffix
// and included too. What names a section of the same file or a string id
// (inv_name, inv_name_short, description) takes the suffix of its copy.

#include <filesystem>

namespace quillet::test
{

// As an unpacked game or mod has them: every file last changed a day ago, so
// that no read takes it for one changed within the clock's resolution.
void ageFiles(const std::filesystem::path& folder);

void writeScaledGame(const std::filesystem::path& source, const std::filesystem::path& target, int times);

// A copy of the game whose weapons.ltx ends in `count` more ammunition
// sections of two lines each, as a mod adds them: a new name, one of the
// game's cartridges as parent, and that cartridge's inv_name.
void writeGameWithManyAmmunition(
    const std::filesystem::path& source, const std::filesystem::path& target, int count);

// A copy of the game whose artefacts.ltx holds `count` artefacts (sections
// with the parent af_base): the game's own, then copies of them in turn
// under new names ("_x1", …) with the same keys.
void writeGameWithArtefacts(const std::filesystem::path& source, const std::filesystem::path& target, int count);

} // namespace quillet::test
