/*
 * Builds, once, the description of a parameter panel: buttons, captions, value labels and pairs of
 * edit fields, each with its place, texts and numbers. A current-value field and the new-value
 * field beside it share an edit number, and the current one also carries the channel of its value.
 * The rows for the kinds of hit get their channels, edit numbers and tab orders from their
 * position, so the row table and the first-channel and first-edit constants must change together.
 */
#include "outfits/widgets/OutfitPanel.h"

namespace quillet
{

namespace
{

// One row of the two columns: the protection coefficient of the outfit's own
// section and the immunity factor of its immunity section, for one kind of hit.
struct ProtectionRow {
    const char* label;
    int labelWidth;
};

// The order here decides channels and edit numbers. Nine is also the most that fit: a tenth row
// would take protection channel 13 + 9 = 22 and edit 2 + 9 = 11, where the immunity column starts.
constexpr ProtectionRow rows[] = {
    { "Ожоги", 37 },
    { "Удары", 38 },
    { "Эл. шок", 43 },
    { "Порезы", 44 },
    { "Радиация", 53 },
    { "Телепатия", 58 },
    { "Хим. ожоги", 62 },
    { "Взрывы", 45 },
    { "Выстрелы", 56 },
};

constexpr int firstProtectionChannel = 13; // burn_protection; the nine run in row order
constexpr int firstImmunityChannel = 22; // burn_immunity
constexpr int firstProtectionEdit = 2;
constexpr int firstImmunityEdit = 11;

// Start texts are the placeholders "1" … "20"; a read-only field's tab order
// equals its start number, a new-value field's is 100 more.
const char* placeholder(int number)
{
    static const char* const texts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
        "15", "16", "17", "18", "19", "20" };
    // The number runs from 1 to 20, one per pair of fields; anything else would read outside the
    // array.
    return texts[number - 1];
}

PanelDescriptor outfitPanel()
{
    constexpr int gridChannel = 6; // inv_grid_width, inv_grid_height, inv_grid_x, inv_grid_y
    constexpr int fullIconChannel = 10; // full_icon_name
    PanelDescriptor panel { { 185, 5, 595, 240 }, 31, gridChannel, -1, fullIconChannel, {} };
    auto& c = panel.controls;
    c.push_back(disabledButton({ 0, 0, 65, 20 }, "3D модель", "просмотр 3D модели брони", 127));
    c.push_back(valueLabel({ 70, 0, 16, 17 }, "....", "путь к файлу модели", 0));
    c.push_back(caption({ 270, 0, 87, 17 }, "Имя в скриптах:"));
    c.push_back(valueLabel({ 360, 0, 10, 17 }, "0", nullptr, 3));
    c.push_back(disabledButton({ 0, 20, 65, 20 }, "3D полная", "просмотр полной 3D модели", 128));
    c.push_back(valueLabel({ 70, 20, 22, 17 }, "......", "путь к файлу модели", 1));
    c.push_back(caption({ 270, 20, 23, 17 }, "Вес"));
    c.push_back(currentField({ 305, 20, 35, 15 }, "1", "вес в кг", 5, 0, 1));
    c.push_back(newField({ 345, 20, 35, 15 }, "вес в кг", 0, 101));
    c.push_back(caption({ 270, 40, 30, 17 }, "Цена"));
    c.push_back(currentField({ 305, 40, 35, 15 }, "2", "цена в фиг знает чем", 11, 1, 2));
    c.push_back(newField({ 345, 40, 35, 15 }, "цена в фиг знает чем", 1, 102));
    c.push_back(caption({ 25, 45, 98, 17 }, "Коэфф. защиты", "скорость изменения параметра, ед\\сек", true, true));
    c.push_back(caption({ 160, 45, 69, 17 }, "Ухудшение", "влияние внешних факторов.", true));

    int row = 0;
    // For example row 4, "Радиация", has its top at 145, protection channel 17 with edit 6 and tab
    // orders 7 and 107, and immunity channel 26 with edit 15 and tab orders 16 and 116.
    for (const ProtectionRow& r : rows) {
        const int top = 65 + 20 * row;
        const int protectionEdit = firstProtectionEdit + row;
        const int immunityEdit = firstImmunityEdit + row;
        c.push_back(caption({ 0, top, r.labelWidth, 17 }, r.label));
        c.push_back(currentField({ 70, top, 35, 15 }, placeholder(protectionEdit + 1), "больше - лучше",
            firstProtectionChannel + row, protectionEdit, protectionEdit + 1));
        c.push_back(newField({ 115, top, 35, 15 }, "больше - лучше", protectionEdit, protectionEdit + 101));
        c.push_back(currentField({ 160, top, 35, 15 }, placeholder(immunityEdit + 1), "меньше - лучше",
            firstImmunityChannel + row, immunityEdit, immunityEdit + 1));
        c.push_back(newField({ 205, top, 35, 15 }, "меньше - лучше", immunityEdit, immunityEdit + 101));
        ++row;
    }
    return panel;
}

} // namespace

const PanelDescriptor& outfitPanelDescriptor()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const PanelDescriptor panel = outfitPanel();
    return panel;
}

} // namespace quillet
