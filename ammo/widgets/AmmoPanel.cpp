/*
 * Lays out the ammunition panel as data: a table of rows becomes captions, current-value fields
 * and new-value fields in a PanelDescriptor. ammoPanel() adds the fixed controls first, then the
 * table rows through addRow(), then the optional air resistance row. The two public functions keep
 * one finished descriptor per variant and hand out references to it.
 */
#include "ammo/widgets/AmmoPanel.h"

namespace quillet
{

namespace
{

// A row of the panel: label, read-only field showing a channel, and 45 pixels
// further right the new-value field of its edit index.
struct AmmoRow {
    int labelLeft;
    int fieldLeft;
    int top;
    int labelWidth;
    const char* label;
    // Null where the caption has no hint of its own.
    const char* labelHint;
    const char* startText;
    const char* currentHint;
    const char* newHint;
    // Goes to the current-value field only; the new-value field is tied to its row by editIndex.
    int channel;
    int editIndex;
    // Independent of the position in the table: the third row has 210 and so comes after the one
    // with 209.
    int tabOrder;
};

// Edit indexes 0 to 12 and tab orders 201 to 213 occur once each, so an added row needs numbers of
// its own, as the air resistance row has 13 and 214.
constexpr AmmoRow rows[] = {
    { 0, 70, 45, 23, "Вес", nullptr, "1", "вес в кг", "вес в кг", 12, 2, 201 },
    { 160, 195, 45, 30, "Цена", nullptr, "2", "цена в фиг знает чем", "цена в фиг знает чем", 8, 0, 202 },
    { 0, 70, 65, 54, "Упаковка", nullptr, "10", "кол-во в упаковке", "кол-во в упаковке", 9, 1, 210 },
    { 0, 70, 105, 57, "дистанция", nullptr, "3", "эффективное расстояние", "эффективное расстояние", 17, 3, 203 },
    { 160, 230, 105, 53, "трассеры", nullptr, "11", "трассирующий", "on\\off", 24, 10, 211 },
    { 0, 70, 125, 46, "разброс", nullptr, "4", "дисперсия", "дисперсия", 18, 4, 204 },
    { 160, 230, 125, 56, "цвет трас.", nullptr, "12", "код цветовой группы", "код цветовой группы", 25, 11, 212 },
    { 0, 70, 145, 27, "урон", nullptr, "5", "причиняемый урон", "причиняемый урон", 19, 5, 205 },
    { 160, 230, 145, 50, "взврывч.", "влияние внешних факторов.", "13", "взрывчатый", "on\\off", 27, 12, 213 },
    { 0, 70, 165, 27, "удар", nullptr, "6", "останавливающее действие", "останавливающее действие", 20, 6, 206 },
    { 0, 70, 185, 66, "проникающ.", nullptr, "7", "проникающее действие", "проникающее действие", 21, 7, 207 },
    { 0, 70, 205, 55, "бронебой.", nullptr, "8", "бронебойный фактор", "бронебойный фактор", 22, 8, 208 },
    { 0, 70, 225, 34, "дробь", nullptr, "9", "кол-во пуль в патроне", "кол-во пуль в патроне", 23, 9, 209 },
};

// The bullet's air resistance, which only the last game reads.
constexpr AmmoRow airResistanceRow { 160, 230, 165, 66, "сопр. возд.", nullptr, "14",
    "сопротивление воздуха (k_air_resistance)", "сопротивление воздуха (k_air_resistance)", 29, 13, 214 };

void addRow(PanelDescriptor& panel, const AmmoRow& row)
{
    auto& c = panel.controls;
    c.push_back(caption({ row.labelLeft, row.top, row.labelWidth, 17 }, row.label, row.labelHint));
    c.push_back(currentField(
        { row.fieldLeft, row.top, 35, 15 }, row.startText, row.currentHint, row.channel, row.editIndex));
    // In the weight row the current field covers 70 to 105 and this one starts at 115, which
    // leaves a gap of 10 pixels.
    c.push_back(newField({ row.fieldLeft + 45, row.top, 35, 15 }, row.newHint, row.editIndex, row.tabOrder));
}

PanelDescriptor ammoPanel(bool withAirResistance)
{
    constexpr int gridChannel = 13; // inv_grid_width, inv_grid_height, inv_grid_x, inv_grid_y
    PanelDescriptor panel { { 160, 5, 335, 240 }, 30, gridChannel, -1, -1, {} };
    auto& c = panel.controls;
    c.push_back(disabledButton({ 0, 0, 65, 20 }, "3D модель", "просмотр 3D модели брони", 127));
    c.push_back(valueLabel({ 70, 0, 16, 17 }, "....", "путь к файлу модели", 5));
    c.push_back(caption({ 0, 25, 87, 17 }, "Имя в скриптах:"));
    c.push_back(valueLabel({ 90, 25, 10, 17 }, "0", nullptr, 10));
    c.push_back(caption({ 55, 85, 28, 17 }, "ТТХ", "скорость изменения параметра, ед\\сек", true, true));
    for (const AmmoRow& row : rows)
        addRow(panel, row);
    // The extra row sits at top 165 in the right column, below that column's last table row at
    // 145, so no other control has to move.
    if (withAirResistance)
        addRow(panel, airResistanceRow);
    return panel;
}

} // namespace

const PanelDescriptor& ammoPanelDescriptor()
{
    static const PanelDescriptor panel = ammoPanel(false);
    return panel;
}

const PanelDescriptor& ammoPanelDescriptor(const GameDescriptor& game)
{
    // Built on the first call whatever the game is, then reused; the returned reference stays
    // valid between calls.
    static const PanelDescriptor withAirResistance = ammoPanel(true);
    return game.key("k_air_resistance").empty() ? ammoPanelDescriptor() : withAirResistance;
}

} // namespace quillet
