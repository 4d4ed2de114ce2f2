#include "items/GameLayouts.h"

namespace quillet
{

const GameLayout& shadowOfChernobylLayout()
{
    static const GameLayout layout {
        "gamedata\\config\\",
        "system.ltx",
        { "defines.ltx", "misc\\artefacts.ltx", "misc\\outfit.ltx", "weapons\\weapons.ltx" },
    };
    return layout;
}

} // namespace quillet
