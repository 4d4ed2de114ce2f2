#pragma once
// Which sections of outfit.ltx are outfits the editor shows.

#include "items/SectionListBuilder.h"

namespace quillet
{

const SectionListDescriptor& outfitListDescriptor();

} // namespace quillet
