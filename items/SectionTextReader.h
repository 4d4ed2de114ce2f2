#pragma once
// Reads one key from each section of a list of sections of one LTX file.

#include "core/NamedCells.h"

#include <string_view>

namespace quillet
{

class SectionTextReader
{
public:
    SectionTextReader(CellStore& cells, std::string_view sectionsCell, std::string_view fileCell);

    // One value per section, in list order, as the profile read returns it; a
    // missing key gives an empty value, so the result stays in step.
    StringList read(std::string_view key) const;

private:
    NamedCell sections_;
    NamedCell file_;
};

} // namespace quillet
