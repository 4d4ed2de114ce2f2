#include "items/SectionListBuilder.h"

#include "core/GameView.h"
#include "core/Profile.h"
#include "core/TData.h"

#include <algorithm>

namespace quillet
{

SectionListBuilder::SectionListBuilder(CellStore& cells, const SectionListDescriptor& descriptor)
    : descriptor_(descriptor)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , path_(cells, descriptor.pathCell)
    , list_(cells, descriptor.listCell)
    , files_(cells, descriptor.filesCell)
{
}

void SectionListBuilder::build()
{
    const GameDescriptor& game = currentGame(game_);
    const std::string path = configFile(gamePath_.text(), game, game.*descriptor_.file);
    path_.write(path);
    const bool helmets = descriptor_.listsHelmets && game.helmetPrefix;
    const auto view = currentGameView(game.layout(), gamePath_.text());
    const std::vector<const GameSection*> sections = view->sectionsUnder(path);
    // The files an item file includes hold more than items (the later
    // games' upgrades and their properties): what they add must be one, with
    // a name to show in the inventory. Their hundreds of sections are asked
    // for it at once.
    std::vector<const GameSection*> included;
    for (const GameSection* section : sections)
        if (section->file != path)
            included.push_back(section);
    const std::vector<std::optional<std::string_view>> includedNames = view->values(included, "inv_name");
    std::size_t nextIncluded = 0;
    // Nearly every section under the file is an item.
    sections_->reserve(sections_->size() + sections.size());
    sectionFiles_->reserve(sectionFiles_->size() + sections.size());
    for (const GameSection* section : sections) {
        const bool named = section->file == path
            || (includedNames[nextIncluded] && !shownValue(*includedNames[nextIncluded]).empty());
        nextIncluded += section->file != path;
        // Helmets and their base section [helmet] are no outfits.
        if (helmets && section->spelling().starts_with("helm"))
            continue;
        if (!named)
            continue;
        if (std::none_of(descriptor_.excludedPatterns.begin(), descriptor_.excludedPatterns.end(),
                [name = section->spelling()](
                    const char* pattern) { return SubstringTest::contains(name, pattern); })) {
            sections_->emplace_back(section->spelling());
            sectionFiles_->emplace_back(section->file);
        }
    }
    if (helmets)
        appendHelmets(sections, game);
    list_.write(sections_);
    files_.write(sectionFiles_);
    if (onDone)
        onDone();
}

void SectionListBuilder::appendHelmets(const std::vector<const GameSection*>& sections, const GameDescriptor& game)
{
    // The helmets inherit their slot from [helmet].
    for (const GameSection* section : sections) {
        const GameValue* slot
            = section->spelling().starts_with(game.helmetPrefix) ? section->value("slot") : nullptr;
        if (slot && textToInteger(shownValue(*slot)) == game.helmetSlot) {
            sections_->emplace_back(section->spelling());
            sectionFiles_->emplace_back(section->file);
        }
    }
}

} // namespace quillet
