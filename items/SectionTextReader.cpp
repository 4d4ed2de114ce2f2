#include "items/SectionTextReader.h"

#include "items/EffectiveValues.h"

namespace quillet
{

SectionTextReader::SectionTextReader(
    CellStore& cells, std::string_view sectionsCell, std::string_view filesCell, std::string_view fileCell)
    : gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , sections_(cells, sectionsCell)
    , files_(cells, filesCell)
    , file_(cells, fileCell)
{
}

StringList SectionTextReader::read(std::string_view key) const
{
    const StringList& sections = sections_.list();
    const StringList& files = files_.list();
    const bool filePerSection = files.size() == sections.size();
    const std::string file = file_.text();
    EffectiveValues values(currentGame(game_), gamePath_.text());
    StringList texts;
    for (std::size_t i = 0; i < sections.size(); ++i)
        texts.push_back(values.read(filePerSection ? files[i] : file, sections[i], key).text);
    return texts;
}

} // namespace quillet
