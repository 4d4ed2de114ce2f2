#pragma once
// Where an outfit's full-figure picture lies in the NPC texture, found in the
// entries "identifier;x;y" of `icon_npc`.

#include "core/TData.h"
#include "items/IconGeometry.h"

#include <optional>
#include <string_view>

namespace quillet
{

// The 128 × 320 cut at (x, y − 384) of the first entry whose identifier equals
// the name byte for byte; nothing for an empty name or when no entry matches.
std::optional<TextureCut> fullIconCut(const StringList& iconNpc, std::string_view name);

} // namespace quillet
