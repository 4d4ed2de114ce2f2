// The five parameter panels: which control shows which channel, the grid
// scaling, the new-value fields and their save through the channel map.

#include "items/widgets/ParamPanel.h"
#include "app/PageDescriptors.h"
#include "artefacts/widgets/ArtefactPanel.h"
#include "items/Categories.h"
#include "items/widgets/ChannelMap.h"
#include "items/widgets/EmboldenedLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace quillet;

namespace
{

// Builds the panel as its page descriptor lays it out, with the edit index of each data point in
// table order. The two numberings differ: currentValue() counts data points, newValueField() takes
// edit indexes. On the ammunition panel the weight is data point 0 but edit index 2.
std::unique_ptr<ParamPanel> makePanel(Category category)
{
    std::vector<int> order;
    for (const DataPoint& point : categoryInfo(category).dataPoints)
        order.push_back(point.editIndex);
    return std::make_unique<ParamPanel>(pageDescriptor(category).panel(), order, nullptr);
}

// Sends a record value the way the category's page does.
void show(ParamPanel& panel, Category category, int channel, const char* text)
{
    // The artefact panel takes a bare text on an input worked out from the channel; the others
    // take the channel number and the text chained into one value.
    if (category == Category::Artefact)
        panel.showOnInput(artefactPanelInput(channel), TData(text));
    else
        panel.showValue(TData::chain(TData(channel), TData(text)));
}

// Captions, current values and typed texts together, labels first and then fields, so two lists
// taken from one panel can be compared directly.
QStringList allTexts(const ParamPanel& panel)
{
    QStringList texts;
    for (const QLabel* label : panel.findChildren<QLabel*>())
        texts << label->text();
    for (const QLineEdit* field : panel.findChildren<QLineEdit*>())
        texts << field->text();
    return texts;
}

// Also serves as the suffix of the parameterised test names, where GoogleTest accepts only
// letters, digits and underscores and wants each name once.
std::string name(Category category)
{
    return categoryInfo(category).cliName;
}

class EveryPanel : public testing::TestWithParam<Category>
{
};

// Runs every TEST_P of this suite once per entry of kAllCategories, so a category added there is
// covered without a change here.
INSTANTIATE_TEST_SUITE_P(
    Categories, EveryPanel, testing::ValuesIn(kAllCategories), [](const auto& info) { return name(info.param); });

} // namespace

// Data point k shows the channel of the category's k-th data point, and its new
// value is saved under that data point's edit index.
TEST_P(EveryPanel, DataPointsFollowTheCategoryTable)
{
    const Category category = GetParam();
    auto panel = makePanel(category);
    const auto& points = categoryInfo(category).dataPoints;
    // One new-value field per data point. Fatal, because the loops below rely on the two counts
    // being equal.
    ASSERT_EQ(panel->editCount(), static_cast<int>(points.size()));
    // All values are sent before any is read, and each text is different (v0, v1 and so on), so a
    // channel that lands in the wrong place or overwrites another one is noticed.
    for (size_t k = 0; k < points.size(); ++k)
        show(*panel, category, points[k].channel, ("v" + std::to_string(k)).c_str());
    for (size_t k = 0; k < points.size(); ++k)
        EXPECT_EQ(panel->currentValue(static_cast<int>(k)), QString("v%1").arg(k)) << "data point " << k;
}

TEST_P(EveryPanel, SaveSendsEveryEditIndexInAscendingOrderThenClearsAndReselects)
{
    const Category category = GetParam();
    auto panel = makePanel(category);
    const int last = panel->editCount() - 1;
    // The last field is filled before the first, so the ascending order expected below cannot come
    // from the order of typing.
    panel->newValueField(last)->setText("7");
    panel->newValueField(0)->setText("1.5");
    // The callback supplies the index of the selected item; the 3 comes back in the reselect
    // event.
    ChannelMap map(*panel, [] { return 3; });
    // The three signals write to one list, which checks their order among each other as well as
    // their contents.
    std::vector<std::string> events;
    QObject::connect(&map, &ChannelMap::pendingEdit, [&](const TData& edit) {
        events.push_back(std::to_string(edit.toInteger()) + "=" + edit.rest().toText());
    });
    // The map only asks for the clearing, and this handler does it. The text of field 0 is noted
    // first, to prove that the values are still there when the request comes.
    QObject::connect(&map, &ChannelMap::clearRequested, [&] {
        events.push_back("clear, field 0 still '" + panel->newValue(0).toStdString() + "'");
        panel->clearNewValues();
    });
    QObject::connect(
        &map, &ChannelMap::reselect, [&](const TData& index) { events.push_back("reselect " + index.toText()); });
    map.save();

    std::vector<std::string> expected { "0=1.5" };
    // Untouched fields are sent too, with an empty text. With 13 fields the list is 0=1.5, then 1=
    // to 11=, then 12=7, followed by the clear and the reselect.
    for (int e = 1; e < last; ++e)
        expected.push_back(std::to_string(e) + "=");
    expected.push_back(std::to_string(last) + "=7");
    expected.push_back("clear, field 0 still '1.5'");
    expected.push_back("reselect 3");
    EXPECT_EQ(events, expected);
    for (int e = 0; e <= last; ++e)
        EXPECT_TRUE(panel->newValue(e).isEmpty());
}

TEST(ParamPanel, ChannelsWithoutControlChangeNothing)
{
    const struct {
        Category category;
        std::vector<int> channels;
    } cases[] = {
        { Category::Slot2, { 2, 19, 20, 21, 22, -1, 25 } },
        { Category::Slot1, { 2, 19, 22, 23, 24 } },
        { Category::Ammo, { 0, 4, 6, 7, 11, 26, 28, 29 } },
        { Category::Outfit, { 2, 4, 12, -3, 31 } },
        { Category::Artefact, { 1, 21, 40 } },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        // Taken from the same panel before any channel is sent, so captions and initial texts
        // cancel out in the comparison.
        const QStringList before = allTexts(*panel);
        QSignalSpy rectangle(panel.get(), &ParamPanel::rectanglePart);
        // All channels of a case go to one panel and the result is compared once at the end;
        // negative numbers are among them.
        for (int channel : c.channels) {
            if (c.category == Category::Artefact)
                panel->showOnInput(artefactPanelInput(channel), TData("x"));
            else
                panel->showValue(TData::chain(TData(channel), TData("x")));
        }
        EXPECT_EQ(allTexts(*panel), before) << name(c.category);
        EXPECT_EQ(rectangle.count(), 0) << name(c.category);
    }
}

TEST(ParamPanel, AmmunitionListLosesItsPrefixOnWeaponPanelsOnly)
{
    // The prefix goes from each name in the list, not just from the first, and a name without it
    // stays as it is.
    const struct {
        Category category;
        const char* shown;
        const char* expected;
    } cases[] = {
        { Category::Slot2, "ammo_9x18_fmj, ammo_9x18_pmm", "9x18_fmj, 9x18_pmm" },
        { Category::Slot1, "9x18_fmj", "9x18_fmj" },
        { Category::Slot1, "ammo_11.43x23_fmj", "11.43x23_fmj" },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        panel->showValue(TData::chain(TData(10), TData(c.shown)));
        // Searches all the texts of the panel, so the check does not depend on which control shows
        // the list.
        EXPECT_TRUE(allTexts(*panel).contains(c.expected)) << c.shown;
    }
    // On the ammunition panel channel 10 is the name id, shown as read.
    auto ammo = makePanel(Category::Ammo);
    ammo->showValue(TData::chain(TData(10), TData("ammo_9x18_fmj")));
    EXPECT_TRUE(allTexts(*ammo).contains("ammo_9x18_fmj"));
}

TEST(ParamPanel, GridValuesReachTheIconBoxAsPixels)
{
    // One grid cell is 50 pixels: "3" gives 150, and the fraction in "1.5" is kept and gives 75. A
    // text that is no number, such as "abc", gives 0 and is still sent on.
    const struct {
        Category category;
        int channel;
        const char* cells;
        int index;
        double pixels;
    } cases[] = {
        { Category::Slot2, 5, "3", 2, 150.0 },
        { Category::Slot2, 3, "1.5", 0, 75.0 },
        { Category::Slot1, 6, "4", 3, 200.0 },
        { Category::Ammo, 13, "1", 0, 50.0 },
        { Category::Ammo, 16, "6", 3, 300.0 },
        { Category::Outfit, 7, "3", 1, 150.0 },
        { Category::Outfit, 8, "abc", 2, 0.0 },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        std::vector<TData> parts;
        QObject::connect(
            panel.get(), &ParamPanel::rectanglePart, [&](const TData& part) { parts.push_back(part); });
        panel->showValue(TData::chain(TData(c.channel), TData(c.cells)));
        // One value must give exactly one part. Fatal, since parts[0] is read next.
        ASSERT_EQ(parts.size(), 1u) << name(c.category) << " channel " << c.channel;
        EXPECT_EQ(parts[0].toInteger(), c.index);
        // The part is a chain of the index and the pixels, and the pixels are a real even when the
        // number is whole.
        EXPECT_EQ(parts[0].rest().tag(), Tag::Real);
        EXPECT_DOUBLE_EQ(parts[0].rest().toReal(), c.pixels);
    }
}

TEST(ParamPanel, OutfitPassesItsFullIconNameOn)
{
    auto panel = makePanel(Category::Outfit);
    QSignalSpy names(panel.get(), &ParamPanel::fullIconName);
    panel->showValue(TData::chain(TData(10), TData("npc_icon_exo_outfit")));
    // An empty name has to be passed on as well, not swallowed; hence the count of two.
    panel->showValue(TData::chain(TData(10), TData("")));
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names[0][0].value<TData>().toText(), "npc_icon_exo_outfit");
    EXPECT_EQ(names[1][0].value<TData>().toText(), "");
}

TEST(ParamPanel, AmmunitionSaveSendsCostAsZeroAndWeightAsTwoWhateverTheTypingOrder)
{
    auto panel = makePanel(Category::Ammo);
    // The weight row comes first on the panel and in the tab chain.
    panel->newValueField(2)->setText("0.02");
    panel->newValueField(0)->setText("150");
    ChannelMap map(*panel, [] { return 0; });
    std::vector<std::pair<int, std::string>> edits;
    QObject::connect(&map, &ChannelMap::pendingEdit,
        [&](const TData& edit) { edits.emplace_back(edit.toInteger(), edit.rest().toText()); });
    map.save();
    // One edit for each of the 13 fields, the empty ones included, so the position in the list
    // equals the edit index.
    ASSERT_EQ(edits.size(), 13u);
    EXPECT_EQ(edits[0], std::make_pair(0, std::string("150")));
    EXPECT_EQ(edits[2], std::make_pair(2, std::string("0.02")));
    // The weight's current value is data point 0 of the ammunition panel.
    panel->showValue(TData::chain(TData(12), TData("0.02")));
    EXPECT_EQ(panel->currentValue(0), "0.02");
}

TEST(ChannelMap, SaveWithoutSelectedItemDiscardsTheTypedValues)
{
    auto panel = makePanel(Category::Slot2);
    panel->newValueField(1)->setText("900");
    // -1 stands for no selected item.
    ChannelMap map(*panel, [] { return -1; });
    // The map does not empty the fields itself; without this connection the typed 900 would stay.
    // That the field ends up empty shows that the clearing is requested even when nothing is sent.
    QObject::connect(&map, &ChannelMap::clearRequested, panel.get(), &ParamPanel::clearNewValues);
    QSignalSpy edits(&map, &ChannelMap::pendingEdit);
    QSignalSpy reselect(&map, &ChannelMap::reselect);
    map.save();
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(reselect.count(), 0);
    EXPECT_TRUE(panel->newValue(1).isEmpty());
}

TEST(ChannelMap, ValueWithCharacterOutsideWindows1251IsKeptMarkedAndNotSent)
{
    auto panel = makePanel(Category::Slot2);
    panel->newValueField(0)->setText(QString::fromUtf8("3€")); // the euro sign exists in Windows-1251
    panel->newValueField(1)->setText(QString::fromUtf8("цена ✓")); // the check mark does not
    ChannelMap map(*panel, [] { return 0; });
    QObject::connect(&map, &ChannelMap::clearRequested, panel.get(), &ParamPanel::clearNewValues);
    std::vector<std::string> texts;
    QObject::connect(
        &map, &ChannelMap::pendingEdit, [&](const TData& edit) { texts.push_back(edit.rest().toText()); });
    map.save();
    // All 12 edits still go out. The one that cannot be stored is sent with an empty text, so its
    // typed value never reaches the receiver.
    ASSERT_EQ(texts.size(), 12u);
    // In Windows-1251 the euro sign is the single byte 0x88.
    EXPECT_EQ(texts[0], "3\x88");
    EXPECT_EQ(texts[1], "");
    // After the same clear request field 0 is empty, while the marked field keeps its text for the
    // user to correct.
    EXPECT_TRUE(panel->newValue(0).isEmpty());
    EXPECT_EQ(panel->newValue(1), QString::fromUtf8("цена ✓"));
    EXPECT_TRUE(panel->isMarkedUnstorable(1));
    // The tool-tip names the offending character, U+2713.
    EXPECT_TRUE(panel->newValueField(1)->toolTip().contains(QChar(0x2713)));

    // Editing the field takes the mark away and gives the hint back.
    map.save(); // saving again keeps the mark while the text is unchanged
    EXPECT_TRUE(panel->isMarkedUnstorable(1));
    // A key press goes through the field as a user's edit does; setText() would not emit
    // textEdited.
    QTest::keyClick(panel->newValueField(1), Qt::Key_Backspace);
    EXPECT_FALSE(panel->isMarkedUnstorable(1));
    EXPECT_EQ(panel->newValueField(1)->toolTip(), QString::fromUtf8("цена в фиг знает чем"));
}

TEST(ParamPanel, NewValueFieldsTakeTheirTabOrder)
{
    const struct {
        Category category;
        std::vector<int> editIndexes; // in tab order
    } cases[] = {
        { Category::Slot2, { 0, 1, 2, 3, 5, 6, 7, 8, 4, 9, 10, 11 } },
        // The wide hit_power field comes third on the pistol panel.
        { Category::Slot1, { 0, 1, 4, 2, 3, 5, 6, 7, 8, 9 } },
        { Category::Ammo, { 2, 0, 3, 4, 5, 6, 7, 8, 9, 1, 10, 11, 12 } },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        // Pairs of a tab number and a widget. The stable sort keeps widgets with equal numbers in
        // the order in which the panel lists them.
        auto stops = panel->tabStops();
        std::stable_sort(
            stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int> order;
        // Turns each widget back into its edit index by comparing pointers; a stop that is not a
        // new-value field adds nothing.
        for (const auto& [tab, widget] : stops)
            for (int e = 0; e < panel->editCount(); ++e)
                if (widget == panel->newValueField(e))
                    order.push_back(e);
        EXPECT_EQ(order, c.editIndexes) << name(c.category);
    }
}

TEST(ParamPanel, PlacesFollowTheTables)
{
    // Field places are relative to the field's parent. On the first panel the wide field 4 and the
    // narrow field 9 end at the same x: 240 + 110 and 315 + 35 are both 350, inside the width of
    // 355.
    const struct {
        Category category;
        QRect panel;
        int editIndex;
        QRect newField;
    } cases[] = {
        { Category::Slot2, { 120, 5, 355, 245 }, 4, { 240, 125, 110, 15 } },
        { Category::Slot2, { 120, 5, 355, 245 }, 9, { 315, 165, 35, 15 } },
        { Category::Slot1, { 105, 5, 400, 245 }, 9, { 360, 165, 35, 15 } },
        { Category::Ammo, { 160, 5, 335, 240 }, 0, { 240, 45, 35, 15 } },
        { Category::Ammo, { 160, 5, 335, 240 }, 12, { 275, 145, 35, 15 } },
        { Category::Outfit, { 185, 5, 595, 240 }, 15, { 205, 145, 35, 15 } },
        { Category::Outfit, { 185, 5, 595, 240 }, 1, { 345, 40, 35, 15 } },
        { Category::Artefact, { 160, 5, 350, 240 }, 0, { 130, 55, 45, 15 } },
        { Category::Artefact, { 160, 5, 350, 240 }, 11, { 305, 135, 35, 15 } },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        EXPECT_EQ(panel->geometry(), c.panel) << name(c.category);
        EXPECT_EQ(panel->newValueField(c.editIndex)->geometry(), c.newField)
            << name(c.category) << " edit index " << c.editIndex;
        EXPECT_EQ(panel->newValueField(c.editIndex)->alignment(), Qt::AlignCenter);
    }
}

// How bold they look is measured in pixels (PanelHeadingTest); here, that they
// are drawn emboldened in the regular face, which keeps the design font's metrics.
TEST(ParamPanel, HeadingsAreBold)
{
    const struct {
        Category category;
        const char* heading;
    } cases[] = {
        { Category::Slot2, "ТТХ" },
        { Category::Ammo, "ТТХ" },
        { Category::Outfit, "Ухудшение" },
        { Category::Artefact, "Внешнее воздействие" },
    };
    for (const auto& c : cases) {
        auto panel = makePanel(c.category);
        const auto labels = panel->findChildren<QLabel*>();
        const auto heading = std::find_if(labels.begin(), labels.end(),
            [&](const QLabel* label) { return label->text() == QString::fromUtf8(c.heading); });
        // Fatal, because the iterator is dereferenced right below.
        ASSERT_NE(heading, labels.end()) << c.heading;
        // The cast gives null for a label of any other class, so a plain QLabel with the same text
        // fails here.
        EXPECT_NE(qobject_cast<EmboldenedLabel*>(*heading), nullptr) << c.heading;
        // A bold font here would mean that the weight comes from the font and not from the way the
        // label draws.
        EXPECT_FALSE((*heading)->font().bold()) << c.heading;
    }
}
