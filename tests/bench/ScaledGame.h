#pragma once
// A game folder with N times the items of another: every section of the item
// files and every string id repeated N − 1 times under new names (suffix
// "_x1", "_x2", …), every included weapon file copied under the same suffix
// and included too. What names a section of the same file or a string id
// (inv_name, inv_name_short, description) takes the suffix of its copy.

#include <filesystem>

namespace quillet::test
{

void writeScaledGame(const std::filesystem::path& source, const std::filesystem::path& target, int times);

} // namespace quillet::test
