#pragma once
// The display name of an item by its section, from the lists of the five
// categories as the start published them (the first list that has the
// section wins). Sections are compared without ASCII letter case.

#include "core/NamedCells.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace quillet
{

class SectionNames
{
public:
    explicit SectionNames(CellStore& cells);

    // Empty when no list holds the section.
    std::string nameOf(std::string_view section) const;

private:
    std::unordered_map<std::string, std::string> names_;
};

} // namespace quillet
