#include "items/SectionListBuilder.h"

#include "core/Profile.h"
#include "core/TData.h"
#include "items/SectionTree.h"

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
    const SectionTree tree(path);
    for (const auto& name : profile::listSections(path)) {
        const TreeSection* section = name.starts_with(game.helmetPrefix) ? tree.find(name) : nullptr;
        const auto slot = section ? tree.effective(*section, "slot") : std::nullopt;
        if (slot && textToInteger(slot->value) == game.helmetSlot)
            sections_->push_back(name);
    }
}

} // namespace quillet
