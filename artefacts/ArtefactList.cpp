#include "artefacts/ArtefactList.h"

namespace quillet
{

const SectionListDescriptor& artefactListDescriptor()
{
    // Activation phases, absorption tables, the spawn and HUD sections and the
    // base section are not items.
    static const SectionListDescriptor descriptor {
        "gamedata\\config\\misc\\artefacts.ltx",
        "artefacts.ltx",
        "af_array",
        { "_activat", "_absorb", "artefact", "af_base" },
    };
    return descriptor;
}

} // namespace quillet
