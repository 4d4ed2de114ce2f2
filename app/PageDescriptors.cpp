#include "app/PageDescriptors.h"

#include "ammo/widgets/AmmoPanel.h"
#include "artefacts/widgets/ArtefactPanel.h"
#include "outfits/widgets/OutfitPanel.h"
#include "weapons/widgets/WeaponPanels.h"

namespace quillet
{

namespace
{

constexpr const char* insertRowHint = "Вставить текущую строку в таблицу";
constexpr const char* insertAllRowsHint = "Вставить все строки в таблицу";
constexpr std::array<int, 6> standardButtonTabs { 121, 122, 123, 124, 125, 126 };
constexpr QRect standardTable { 0, 280, 780, 225 };

// In the order of the Category enumeration.
const PageDescriptor pages[] = {
    // Artefact. Its initial definitions are split at line breaks only, so the
    // one line yields the single column "название", 100 pixels wide.
    { { 0, 5, 155, 235 }, 10, "список известных артефактов", 245, 580, { 27, 28, 29, 30, 31, 32 },
        "Вставить текущий артефакт в таблицу", "Вставить все артефакты в таблицу", { 0, 275, 780, 230 }, 34,
        "MS Sans Serif", 8, { { 525, 125, 260, 115 }, { 250, 95 }, 33, false }, "название=100",
        artefactPanelDescriptor, artefactPanelInput },
    // Outfit. Its table was drawn in "MS Serif" 7, a Windows bitmap face that
    // Debian does not package; the page font at 8 points fits the columns of
    // the outfit table file as well.
    { { 0, 5, 180, 240 }, 100, "список одежды и брони", 250, 585, standardButtonTabs, insertRowHint,
        insertAllRowsHint, standardTable, 130, nullptr, 8, { { 580, 20, 205, 225 }, { 195, 205 }, 129, true },
        "название;вес;цена;ожог;удар;шок;рез;рад;тел;хим;взрв;выст;-ожог;-удар;-элшок;-порез;-радио;-телеп;-химия;"
        "-взрыв;-выстр",
        outfitPanelDescriptor, nullptr },
    // Ammunition.
    { { 0, 5, 155, 240 }, 200, nullptr, 250, 580, standardButtonTabs, insertRowHint, insertAllRowsHint,
        standardTable, 130, "MS Sans Serif", 8, { { 510, 120, 275, 125 }, { 265, 105 }, 129, true },
        "название;вес;цена;дист.;разб.;урон;удар;прон.;брон.;дроб.;упак.;трас.;цвет.;взрв.", ammoPanelDescriptor,
        nullptr, ammoPanelDescriptor },
    // Slot 1.
    { { 0, 0, 100, 245 }, 300, nullptr, 250, 580, standardButtonTabs, insertRowHint, insertAllRowsHint,
        standardTable, 130, "MS Sans Serif", 8, { { 510, 120, 275, 125 }, { 265, 105 }, 129, true },
        "название;вес;цена;магаз.;разб.;урон;удар..;дист.;скор.;выс/м;глуш.", slot1PanelDescriptor, nullptr },
    // Slot 2.
    { { 0, 0, 115, 245 }, 400, nullptr, 250, 580, standardButtonTabs, insertRowHint, insertAllRowsHint,
        standardTable, 130, "MS Sans Serif", 8, { { 475, 120, 310, 125 }, { 300, 105 }, 129, true },
        "название;вес;цена;магаз.;разбр.;урон;удар..;дист.;скор.;выс/м;глушит;прицел;гранат.",
        slot2PanelDescriptor, nullptr },
};

} // namespace

const PageDescriptor& pageDescriptor(Category category)
{
    return pages[static_cast<int>(category)];
}

} // namespace quillet
