#include "artefacts/ArtefactList.h"

namespace quillet
{

const SectionListDescriptor& artefactListDescriptor()
{
    // Activation phases, absorption tables, the spawn and HUD sections and the
    // base section are not items.
    static const SectionListDescriptor descriptor {
        &GameDescriptor::artefactsFile,
        "artefacts.ltx",
        "af_array",
        "af_files",
        { "_activat", "_absorb", "artefact", "af_base" },
    };
    return descriptor;
}

} // namespace quillet
