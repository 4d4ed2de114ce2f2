#pragma once
// What the five item pages differ in: the places, tab orders and hints of the
// list, buttons, table and description box, and the panel. The table of the
// five lives with what assembles the pages (app/PageDescriptors.h).

#include "items/Categories.h"
#include "items/GameDescriptor.h"
#include "items/widgets/DescriptionBox.h"
#include "items/widgets/PanelDescriptor.h"

#include <QRect>

#include <array>

namespace quillet
{

struct PageDescriptor {
    QRect listBox;
    int listTabOrder;
    const char* listHint; // nullptr: none
    int buttonTop;
    int refreshLeft; // "Обновить"; "Сохранить" sits at 685 on every page
    std::array<int, 6> buttonTabOrders; // Вставить, Вставить все, Удалить, Очистить, Обновить, Сохранить
    const char* insertHint;
    const char* insertAllHint;
    QRect table;
    int tableTabOrder;
    const char* tableFontFamily; // nullptr: the page's own font
    int tableFontPoints;
    DescriptionBoxPlace description;
    // Column definitions shown until the table file is loaded.
    const char* initialColumns;
    const PanelDescriptor& (*panel)();
    // The artefact page sends the record's channels to numbered panel inputs
    // (this function gives the input of a channel, −1 for none) and its grid
    // position straight to its icon box; the other pages (nullptr here) pass
    // every value to the panel.
    int (*panelInputOfChannel)(int channel);
    // A page whose panel has rows only some games read: its panel for the
    // game (nullptr: `panel` in every game).
    const PanelDescriptor& (*panelOfGame)(const GameDescriptor& game) = nullptr;
};

} // namespace quillet
