#include "artefacts/widgets/ArtefactPanel.h"

namespace quillet
{

namespace
{

struct ArtefactRow {
    const char* label;
    int labelWidth;
    const char* labelHint;
    const char* fieldHint;
};

// Restore speeds: panel inputs 4 … 8, edit indexes 2 … 6, rows from top 135.
constexpr ArtefactRow restoreRows[] = {
    { "Здоровье", 53, "самый главный показатель", "больше нуля - лучше" },
    { "Радиация", 53, "показатель набранной дозы облучени", "меньше нуля - лучше" },
    { "Сытость", 47, "пустой желудок - враг мой", "больше нуля - лучше" },
    { "Выносливость", 78, "уменьшается при беге и таскании тяжестей", "больше нуля - лучше" },
    { "Заживление", 67, "скорость заживления ран", "больше нуля - лучше" },
};

// Immunities of the hit absorption section: panel inputs 9 … 17, edit
// indexes 7 … 15, rows from top 55.
constexpr ArtefactRow immunityRows[] = {
    { "ожог", 29, "открытый огонь, аномалии могут и поджарить", "меньше - лучше" },
    { "удар", 27, "звери бьют лбом, человек - дубиной", "меньше - лучше" },
    { "эл. шок", 42, "пока не знаю", "меньше - лучше" },
    { "порезы", 42, "ножи, когти, зубы.", "меньше - лучше" },
    { "радиация", 52, "альфа, бета и гамма излучение.", "меньше - лучше" },
    { "телепатия", 56, "подверженность к внушению", "меньше - лучше" },
    { "хим. ожог", 54, "кислота и прочая дрянь", "меньше - лучше" },
    { "взрыв", 36, "гранаты, бочки...", "меньше - лучше" },
    { "выстрел", 47, "стрелковое оружие", "меньше - лучше" },
};

// Start texts are the placeholders "1" … "16". The Tab key visits the new-value
// fields only, in edit order (the left column top to bottom, then the right
// one), with tab orders 11 … 26; the read-only fields take the focus only from
// a click, so that Tab never alternates between what can and cannot be typed.
const char* placeholder(int number)
{
    static const char* const texts[]
        = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16" };
    return texts[number - 1];
}

constexpr int firstFieldInput = 2; // inv_weight; the inputs of the sixteen fields follow edit index order

// Where the field pairs of a column of rows sit.
struct FieldColumn {
    int currentLeft;
    int newLeft;
    int width;
};
constexpr FieldColumn mainColumn { 80, 130, 45 };
constexpr FieldColumn immunityColumn { 260, 305, 35 };

// Adds a row label and, at the given top, the field pair of edit index e.
void addRow(PanelDescriptor& panel, QRect label, const ArtefactRow& row, FieldColumn column, int top, int e)
{
    auto& c = panel.controls;
    c.push_back(caption(label, row.label, row.labelHint));
    c.push_back(currentField(
        { column.currentLeft, top, column.width, 15 }, placeholder(e + 1), row.fieldHint, firstFieldInput + e, e));
    c.push_back(newField({ column.newLeft, top, column.width, 15 }, row.fieldHint, e, e + 11));
}

PanelDescriptor artefactPanel()
{
    PanelDescriptor panel { { 160, 5, 350, 240 }, 18, -1, -1, -1, {} };
    auto& c = panel.controls;
    c.push_back(disabledButton({ 0, 0, 65, 20 }, "3D модель", "просмотр 3D модели", 23));
    c.push_back(valueLabel({ 90, 0, 236, 22 }, "....", "путь к файлу модели", 0));
    c.push_back(caption({ 0, 30, 87, 17 }, "Имя в скриптах:"));
    c.push_back(valueLabel({ 90, 30, 10, 17 }, "0", nullptr, 1));
    c.push_back(caption({ 195, 30, 136, 17 }, "Внешнее воздействие", "влияние внешних факторов.", true));
    addRow(panel, { 0, 50, 23, 17 }, { "Вес", 23, nullptr, "вес в кг" }, mainColumn, 55, 0);
    addRow(panel, { 0, 75, 30, 17 }, { "Цена", 30, nullptr, "цена в фиг знает чем" }, mainColumn, 75, 1);
    c.push_back(caption({ 0, 110, 129, 17 }, "Скорость изменения", "скорость изменения параметра, ед\\сек", true));
    int row = 0;
    for (const ArtefactRow& r : restoreRows) {
        const int top = 135 + 20 * row;
        addRow(panel, { 0, top, r.labelWidth, 17 }, r, mainColumn, top, 2 + row);
        ++row;
    }
    row = 0;
    for (const ArtefactRow& r : immunityRows) {
        const int top = 55 + 20 * row;
        addRow(panel, { 200, top, r.labelWidth, 17 }, r, immunityColumn, top, 7 + row);
        ++row;
    }
    return panel;
}

} // namespace

const PanelDescriptor& artefactPanelDescriptor()
{
    static const PanelDescriptor panel = artefactPanel();
    return panel;
}

int artefactPanelInput(int channel)
{
    if (channel == 0)
        return 0; // visual
    if (channel == 2)
        return 1; // inv_name
    if (channel == 3)
        return 2; // inv_weight
    if (channel >= 6 && channel <= 20)
        return channel - 3; // cost, the five restore speeds, the nine immunities
    return -1;
}

} // namespace quillet
