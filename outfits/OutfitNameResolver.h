#pragma once
// The outfit names and descriptions, resolved like every category's, and the
// positions of the full-figure outfit pictures in the NPC icon texture,
// published as `icon_npc` ("identifier;x;y" per texture line).

#include "core/NamedCells.h"
#include "items/NameResolver.h"

namespace quillet
{

class OutfitNameResolver
{
public:
    explicit OutfitNameResolver(CellStore& cells);
    OutfitNameResolver(const OutfitNameResolver&) = delete;
    OutfitNameResolver& operator=(const OutfitNameResolver&) = delete;

    void resolve();

private:
    NameResolver names_;
    NamedCell gamePath_;
    NamedCell game_;
    NamedCell iconCell_;
    StringListRef icons_ = std::make_shared<StringList>();
};

} // namespace quillet
