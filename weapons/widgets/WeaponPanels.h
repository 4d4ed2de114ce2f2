#pragma once
// The parameter panels of the rifle (slot 2) and pistol (slot 1) pages.

#include "items/widgets/PanelDescriptor.h"

namespace quillet
{

const PanelDescriptor& slot2PanelDescriptor();
const PanelDescriptor& slot1PanelDescriptor();

} // namespace quillet
