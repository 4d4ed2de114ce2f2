/*
 * Reads a set of keys for every section in a published list and returns one column of texts per
 * key. The cells are read anew on each call, and row i of every column belongs to section i.
 */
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

std::vector<StringList> SectionTextReader::read(std::span<const std::string_view> keys) const
{
    const StringList& sections = sections_.list();
    const StringList& files = files_.list();
    // Equal counts are the only test of a match: 4 sections with 3 files are all read from the one
    // file.
    const bool filePerSection = files.size() == sections.size();
    const std::string file = file_.text();
    EffectiveValues values(currentGame(game_), gamePath_.text());
    std::vector<StringList> texts(keys.size());
    for (auto& list : texts)
        list.reserve(sections.size());
    std::vector<EffectiveValue> read(keys.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        values.read(filePerSection ? files[i] : file, sections[i], keys, read);
        for (std::size_t k = 0; k < keys.size(); ++k)
            texts[k].push_back(std::move(read[k].text));
    }
    return texts;
}

} // namespace quillet
