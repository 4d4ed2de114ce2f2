#include "items/SectionTextReader.h"

#include "core/Profile.h"

namespace quillet
{

SectionTextReader::SectionTextReader(CellStore& cells, std::string_view sectionsCell, std::string_view fileCell)
    : sections_(cells, sectionsCell)
    , file_(cells, fileCell)
{
}

StringList SectionTextReader::read(std::string_view key) const
{
    const std::string file = file_.text();
    StringList values;
    for (const auto& section : sections_.list())
        values.push_back(profile::readText(file, section, key));
    return values;
}

} // namespace quillet
