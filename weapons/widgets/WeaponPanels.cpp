/*
 * Builds the layouts of the two weapon panels from one shared routine, so a row changed there
 * changes in both. Each slot's function hands the routine a small set of differences, and it
 * appends captions, current-value fields and new-value fields to a descriptor. Each finished
 * descriptor is kept for the rest of the program and handed out by reference. The numbers in the
 * rows tie a field to its data channel and a new-value field to its edit index, so they must
 * change together.
 */
#include "weapons/widgets/WeaponPanels.h"

#include <array>

namespace quillet
{

namespace
{

// Pistols show the rifle panel without the scope and grenade launcher rows, on
// a wider panel with the silencer pair further right and their own tab orders.
struct WeaponPanelVariant {
    QRect geometry;
    // One more than the highest channel the panel's fields use: 25 with the launcher's channel 24,
    // while 23 leaves out channels 23 and 24 along with their rows.
    int channelCount;
    int silencerLeft; // left of the silencer's read-only field; its new-value field follows 45 pixels on
    // Entries 10 and 11 are read only when hasScopeAndLauncher is set, so a panel without those
    // rows can leave them 0.
    std::array<int, 12> newFieldTabOrders; // by edit index
    bool hasScopeAndLauncher;
};

// The first of four channels in a row, 3 to 6; no control below shows them, and the descriptor
// carries only this start.
constexpr int gridChannel = 3; // inv_grid_width, inv_grid_height, inv_grid_x, inv_grid_y
constexpr int ammoClassChannel = 10;

// Positions are relative to the panel, and all rows but the silencer pair stand at fixed places.
// The geometry must therefore hold the rightmost field: 270 + 45 + 35 = 350 within 355 for slot 2,
// 315 + 45 + 35 = 395 within 400 for slot 1.
PanelDescriptor weaponPanel(const WeaponPanelVariant& variant)
{
    const auto& tab = variant.newFieldTabOrders;
    const char* statusHint = "0-нет, 1-несъемный, 2-съемный";
    PanelDescriptor panel { variant.geometry, variant.channelCount, gridChannel, ammoClassChannel, -1, {} };
    auto& c = panel.controls;
    c.push_back(disabledButton({ 0, 0, 65, 20 }, "3D модель", "просмотр 3D модели брони", 127));
    c.push_back(valueLabel({ 70, 5, 16, 17 }, "....", "путь к файлу модели", 0));
    c.push_back(caption({ 0, 25, 87, 17 }, "Имя в скриптах:"));
    c.push_back(valueLabel({ 90, 25, 10, 17 }, "0", nullptr, 1));

    c.push_back(caption({ 0, 45, 23, 17 }, "Вес"));
    // The last number is the edit index, repeated in the new-value field beside it and used to
    // pick its tab order. Field name, channel and edit index count separately: the field named "6"
    // has channel 12 and edit index 4.
    c.push_back(currentField({ 70, 45, 35, 15 }, "1", "вес в кг", 7, 0));
    c.push_back(newField({ 115, 45, 35, 15 }, "вес в кг", 0, tab[0]));
    c.push_back(caption({ 0, 65, 30, 17 }, "Цена"));
    c.push_back(currentField({ 70, 65, 35, 15 }, "2", "цена в фиг знает чем", 8, 1));
    c.push_back(newField({ 115, 65, 35, 15 }, "цена в фиг знает чем", 1, tab[1]));
    c.push_back(caption({ 65, 85, 28, 17 }, "ТТХ", "скорость изменения параметра, ед\\сек", true, true));

    c.push_back(caption({ 0, 105, 47, 17 }, "магазин"));
    c.push_back(currentField({ 100, 105, 35, 15 }, "3", "кол-во патронов в магазине", 9, 2));
    c.push_back(newField({ 145, 105, 35, 15 }, "кол-во патронов в магазине", 2, tab[2]));
    c.push_back(currentField({ 240, 105, 110, 15 }, "6", "???", 12, 4));
    c.push_back(caption({ 205, 115, 27, 17 }, "урон"));
    c.push_back(caption({ 0, 125, 46, 17 }, "разброс"));
    c.push_back(currentField({ 100, 125, 35, 15 }, "5", "дисперсия", 11, 3));
    c.push_back(newField({ 145, 125, 35, 15 }, "дисперсия", 3, tab[3]));
    c.push_back(newField({ 240, 125, 110, 15 }, "???", 4, tab[4]));
    c.push_back(caption({ 0, 145, 95, 17 }, "ударное действие"));
    c.push_back(currentField({ 100, 145, 35, 15 }, "7", "останавливающий эффект", 13, 5));
    c.push_back(newField({ 145, 145, 35, 15 }, "останавливающий эффект", 5, tab[5]));
    c.push_back(caption({ 185, 145, 51, 17 }, "поврежд."));
    // Shown only: it has no edit index and no new-value field, so the edit indices run on past it,
    // from 5 to 6.
    c.push_back(currentField({ 240, 145, 110, 15 }, "8", "тип наносимого урона", 14));
    c.push_back(caption({ 0, 165, 85, 17 }, "эфф. дистанция"));
    c.push_back(currentField({ 100, 165, 35, 15 }, "9", "поражающая дистанция ", 15, 6));
    c.push_back(newField({ 145, 165, 35, 15 }, "поражающая дистанция ", 6, tab[6]));
    c.push_back(caption({ 185, 165, 57, 17 }, "глушитель"));
    c.push_back(currentField({ variant.silencerLeft, 165, 35, 15 }, "12", statusHint, 18, 9));
    c.push_back(newField({ variant.silencerLeft + 45, 165, 35, 15 }, statusHint, 9, tab[9]));
    c.push_back(caption({ 0, 185, 77, 17 }, "скорость пули"));
    c.push_back(currentField({ 100, 185, 35, 15 }, "10", "скорость вылета пули", 16, 7));
    c.push_back(newField({ 145, 185, 35, 15 }, "скорость вылета пули", 7, tab[7]));
    // Scope and launcher keep edit indices 10 and 11, the last two, so leaving them out shifts no
    // other row's index.
    if (variant.hasScopeAndLauncher) {
        c.push_back(caption({ 185, 185, 57, 17 }, "опт. прице"));
        c.push_back(currentField({ 270, 185, 35, 15 }, "13", statusHint, 23, 10));
        c.push_back(newField({ 315, 185, 35, 15 }, statusHint, 10, tab[10]));
    }
    c.push_back(caption({ 0, 205, 98, 17 }, "скорострельность"));
    c.push_back(currentField({ 100, 205, 35, 15 }, "11", "выстрелов в минуту", 17, 8));
    c.push_back(newField({ 145, 205, 35, 15 }, "выстрелов в минуту", 8, tab[8]));
    if (variant.hasScopeAndLauncher) {
        c.push_back(caption({ 185, 205, 63, 17 }, "гранатомет"));
        c.push_back(currentField({ 270, 205, 35, 15 }, "14", statusHint, 24, 11));
        c.push_back(newField({ 315, 205, 35, 15 }, statusHint, 11, tab[11]));
    }
    c.push_back(caption({ 0, 225, 47, 17 }, "патроны"));
    // Uses the same constant as the descriptor, so the two can't drift apart; like the damage
    // type, it has no new-value field.
    c.push_back(currentField({ 60, 225, 290, 15 }, "4", "используемые боеприпасы", ammoClassChannel));
    return panel;
}

} // namespace

// Built on the first call and shared by every later one. The wide field, edit index 4, has tab
// order 409, so it comes after the rate of fire (408) and before the silencer (410).
const PanelDescriptor& slot2PanelDescriptor()
{
    static const PanelDescriptor panel = weaponPanel({
        { 120, 5, 355, 245 },
        25,
        270,
        { 401, 402, 403, 404, 409, 405, 406, 407, 408, 410, 411, 412 },
        true,
    });
    return panel;
}

// Without the two optional rows the highest channel is 18, yet the count stays 23. Edit index 4
// gets 303, between the price (302) and the magazine (304).
const PanelDescriptor& slot1PanelDescriptor()
{
    // The wide hit_power field comes third in the pistols' tab chain.
    static const PanelDescriptor panel = weaponPanel({
        { 105, 5, 400, 245 },
        23,
        315,
        { 301, 302, 304, 305, 303, 306, 307, 308, 309, 310, 0, 0 },
        false,
    });
    return panel;
}

} // namespace quillet
