#pragma once
// The parameter panel of the artefact page. Unlike the other panels it is fed
// by numbered inputs, not by channel: the page routes the record's channels.

#include "items/widgets/PanelDescriptor.h"

namespace quillet
{

const PanelDescriptor& artefactPanelDescriptor();

// The panel input that shows a channel of the artefact record, or −1 for the
// description (not shown) and the grid position (which goes to the icon box).
int artefactPanelInput(int channel);

} // namespace quillet
