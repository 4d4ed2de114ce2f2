#pragma once
// Which sections of artefacts.ltx are artefacts the editor shows.

#include "items/SectionListBuilder.h"

namespace quillet
{

const SectionListDescriptor& artefactListDescriptor();

} // namespace quillet
