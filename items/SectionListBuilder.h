#pragma once
// Collects the sections of one game LTX file and of every file it includes,
// in the game's load order (a section defined twice once), whose names
// contain none of a few exclusion patterns, and publishes the file's path,
// the list and the file that defines each listed section, where its record is
// read and saved. The artefact and outfit lists are built this way, each from
// its descriptor.

#include "core/GameView.h"
#include "core/NamedCells.h"
#include "items/GameDescriptor.h"
#include "items/SubstringTest.h"

#include <functional>
#include <vector>

namespace quillet
{

struct SectionListDescriptor {
    const char* GameDescriptor::*file; // the game's file, relative to its config root
    const char* pathCell; // receives the file's full path
    const char* listCell; // receives the section list
    const char* filesCell; // receives the file of each listed section
    std::vector<const char*> excludedPatterns; // in the order they are tested
    // Outfits: in a game with helmets, they are left out of the list and
    // follow it, each that has the helmet slot.
    bool listsHelmets = false;
};

class SectionListBuilder
{
public:
    SectionListBuilder(CellStore& cells, const SectionListDescriptor& descriptor);
    SectionListBuilder(const SectionListBuilder&) = delete;
    SectionListBuilder& operator=(const SectionListBuilder&) = delete;

    // Builds the list once per run; a missing file gives an empty list, and the
    // cells are published and onDone fired all the same.
    void build();
    std::function<void()> onDone;

private:
    void appendHelmets(const std::vector<const GameSection*>& sections, const GameDescriptor& game);

    const SectionListDescriptor& descriptor_;
    NamedCell gamePath_;
    NamedCell game_;
    NamedCell path_;
    NamedCell list_;
    NamedCell files_;
    StringListRef sections_ = std::make_shared<StringList>();
    StringListRef sectionFiles_ = std::make_shared<StringList>();
};

} // namespace quillet
