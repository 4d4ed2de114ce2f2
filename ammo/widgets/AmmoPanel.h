#pragma once
// The parameter panel of the ammunition page.

#include "items/widgets/PanelDescriptor.h"

namespace quillet
{

const PanelDescriptor& ammoPanelDescriptor();

} // namespace quillet
