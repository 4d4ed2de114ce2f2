#pragma once
// Reads keys from each section of a list of sections, each in the file
// that defines it, as the game takes it: own or inherited.

#include "core/NamedCells.h"

#include <span>
#include <string_view>
#include <vector>

namespace quillet
{

class SectionTextReader
{
public:
    // filesCell: the file of each section, as the list builder published it;
    // where that list is not parallel to the sections, every section is read
    // in the file that fileCell names.
    SectionTextReader(
        CellStore& cells, std::string_view sectionsCell, std::string_view filesCell, std::string_view fileCell);

    // For each key, one value per section, in list order, cleaned as the
    // game takes it; a key neither the section nor an ancestor has gives an
    // empty value, so the lists stay in step. Each section is looked up once
    // for all the keys.
    std::vector<StringList> read(std::span<const std::string_view> keys) const;

private:
    NamedCell gamePath_;
    NamedCell game_;
    NamedCell sections_;
    NamedCell files_;
    NamedCell file_;
};

} // namespace quillet
