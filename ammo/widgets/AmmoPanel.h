#pragma once
// The parameter panel of the ammunition page.

#include "items/GameDescriptor.h"
#include "items/widgets/PanelDescriptor.h"

namespace quillet
{

// As the first game has it.
const PanelDescriptor& ammoPanelDescriptor();
// With the row of the air resistance where the game reads it.
const PanelDescriptor& ammoPanelDescriptor(const GameDescriptor& game);

} // namespace quillet
