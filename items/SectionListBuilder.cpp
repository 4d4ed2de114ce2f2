#include "items/SectionListBuilder.h"

#include "core/GameView.h"
#include "core/Profile.h"
#include "core/TData.h"
#include "items/GameLayouts.h"

namespace quillet
{

SectionListBuilder::SectionListBuilder(CellStore& cells, const SectionListDescriptor& descriptor)
    : descriptor_(descriptor)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , path_(cells, descriptor.pathCell)
    , list_(cells, descriptor.listCell)
{
    exclusions_.reserve(descriptor.excludedPatterns.size());
    for (const char* pattern : descriptor.excludedPatterns)
        exclusions_.emplace_back(pattern);
    // A name that lacks a pattern goes on to the next test; past the last it is kept.
    filter_ = [this](const std::string& name) { sections_->push_back(name); };
    for (auto it = exclusions_.rbegin(); it != exclusions_.rend(); ++it) {
        it->onLacks = std::move(filter_);
        filter_ = [&test = *it](const std::string& name) { test.test(name); };
    }
}

void SectionListBuilder::build()
{
    const GameDescriptor& game = currentGame(game_);
    const std::string path = configFile(gamePath_.text(), game, game.*descriptor_.file);
    path_.write(path);
    const bool helmets = descriptor_.listsHelmets && game.helmetPrefix;
    for (const auto& name : profile::listSections(path))
        // Helmets and their base section [helmet] are no outfits.
        if (!helmets || !name.starts_with("helm"))
            filter_(name);
    if (helmets)
        appendHelmets(path, game);
    list_.write(sections_);
    if (onDone)
        onDone();
}

void SectionListBuilder::appendHelmets(const std::string& path, const GameDescriptor& game)
{
    // The helmets inherit their slot from [helmet].
    const GameView view(gameLayout(game), gamePath_.text());
    for (const auto& name : profile::listSections(path)) {
        const GameValue* slot = name.starts_with(game.helmetPrefix) ? view.value(name, "slot") : nullptr;
        if (slot && textToInteger(shownValue(*slot)) == game.helmetSlot)
            sections_->push_back(name);
    }
}

} // namespace quillet
