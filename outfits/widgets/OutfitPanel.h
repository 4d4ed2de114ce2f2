#pragma once
// The parameter panel of the outfit page.

#include "items/widgets/PanelDescriptor.h"

namespace quillet
{

const PanelDescriptor& outfitPanelDescriptor();

} // namespace quillet
