// The pistol, ammunition, outfit and artefact pages: each shows an item's
// values from the game's files and saves typed values into the right
// section (the outfits' and artefacts' immunities into their immunity section).

#include "ItemPageFixture.h"

#include "app/OutfitFullIcon.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/widgets/IconBox.h"
#include "items/widgets/ParamPanel.h"
#include "items/widgets/QtText.h"
#include "outfits/widgets/FullIconWindow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

namespace
{

// One value to type. The field is addressed by editIndex, while the panel's current values are
// addressed by data point, so tests translate with dataPointOf(). The key names the line in the
// file where the value must arrive.
struct Edit {
    int editIndex;
    const char* key;
    const char* text;
    bool inImmunitySection; // the section named by the item's last main key
};

// One page with an item from the sample game and two values to type. They are typed in the reverse
// of their listed order, so saving can't depend on fields being filled from first to last.
struct PageCase {
    Category category;
    const char* item; // display name
    const char* file; // under gamedata\config
    const char* section; // the item's own section
    // The key in the item's own section whose value names its immunity section; nullptr for
    // categories whose edits all belong to the item's own section.
    const char* immunitySectionKey;
    Edit first; // typed second
    Edit second; // typed first
};

// For the outfit, inv_weight goes into [exo_outfit] itself, while radiation_immunity goes into
// whichever section immunities_sect names there. The artefact works the same way through
// hit_absorbation_sect.
const PageCase cases[] = {
    { Category::Slot1, "Пистолет Макарова", "weapons\\w_pm.ltx", "wpn_pm", nullptr, { 1, "cost", "444", false },
        { 8, "rpm", "320", false } },
    { Category::Ammo, "Патроны 9x18 мм", "weapons\\weapons.ltx", "ammo_9x18_fmj", nullptr,
        { 0, "cost", "77", false }, { 2, "inv_weight", "0.5", false } },
    { Category::Outfit, "Экзоскелет", "misc\\outfit.ltx", "exo_outfit", "immunities_sect",
        { 0, "inv_weight", "12.5", false }, { 15, "radiation_immunity", "0.25", true } },
    { Category::Artefact, "«Медуза»", "misc\\artefacts.ltx", "af_medusa", "hit_absorbation_sect",
        { 3, "radiation_restore_speed", "-0.002", false }, { 11, "radiation_immunity", "0.9", true } },
};

// Finds the position of the data point that feeds the given edit field, or -1 if none does. The
// first match wins.
int dataPointOf(Category category, int editIndex)
{
    const auto& points = categoryInfo(category).dataPoints;
    for (size_t k = 0; k < points.size(); ++k)
        if (points[k].editIndex == editIndex)
            return static_cast<int>(k);
    return -1;
}

// Both helpers read the file again on each call, so after a save they report what is stored on
// disk rather than what the page holds.
class OtherPages : public testing::TestWithParam<PageCase>
{
protected:
    std::string sectionOf(const OpenPage& open, const Edit& edit) const
    {
        const PageCase& c = GetParam();
        if (!edit.inImmunitySection)
            return c.section;
        // Only edits marked for the immunity section get here, and just the cases with a key have
        // such edits, so the key is not null.
        return cleanValue(profile::readText(open.configFile(c.file), c.section, c.immunitySectionKey));
    }
    std::string valueOf(const OpenPage& open, const Edit& edit) const
    {
        return cleanValue(profile::readText(open.configFile(GetParam().file), sectionOf(open, edit), edit.key));
    }
};

// The command-line name becomes part of the test's name, so it must be unique among the cases and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Categories, OtherPages, testing::ValuesIn(cases),
    [](const auto& info) { return std::string(categoryInfo(info.param.category).cliName); });

// The outfit and artefact pages, whose items keep immunities in a section of
// their own.
class ImmunityPages : public OtherPages
{
};

// The cases are picked by position: 2 is the outfit and 3 the artefact. Inserting or reordering
// entries in the table means changing these indexes too.
INSTANTIATE_TEST_SUITE_P(Categories, ImmunityPages, testing::Values(cases[2], cases[3]),
    [](const auto& info) { return std::string(categoryInfo(info.param.category).cliName); });

} // namespace

TEST_P(OtherPages, ShowsTheFileValuesAndSavesTypedValuesIntoTheirSections)
{
    const PageCase& c = GetParam();
    OpenPage open(c.category);
    const int row = open.row(c.item);
    ASSERT_GE(row, 0) << c.item;
    open.select(row);
    ParamPanel& panel = *open.page.panel();
    for (const Edit& edit : { c.first, c.second }) {
        // Without this check a missing key would pass, since an empty field would equal an empty
        // value.
        ASSERT_FALSE(valueOf(open, edit).empty()) << edit.key;
        EXPECT_EQ(panel.currentValue(dataPointOf(c.category, edit.editIndex)), toQString(valueOf(open, edit)))
            << edit.key;
    }

    const std::string path = open.configFile(c.file);
    // The lines before and after saving are compared one by one, so the test also catches changes
    // to values, comments or sections that nobody edited.
    const std::vector<std::string> before = splitLines(readFile(path).value());
    QTest::keyClicks(panel.newValueField(c.second.editIndex), c.second.text);
    QTest::keyClicks(panel.newValueField(c.first.editIndex), c.first.text);
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);

    const std::vector<std::string> after = splitLines(readFile(path).value());
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i];
    // One line for each typed value. Together with the equal line count this means that both were
    // replaced in place, with nothing added or removed.
    EXPECT_EQ(changed, 2);
    for (const Edit& edit : { c.first, c.second }) {
        EXPECT_EQ(valueOf(open, edit), edit.text) << edit.key << " in [" << sectionOf(open, edit) << "]";
        // After a save the page shows the stored value as the current one and empties the field it
        // was typed in.
        EXPECT_EQ(panel.currentValue(dataPointOf(c.category, edit.editIndex)), edit.text) << edit.key;
        EXPECT_TRUE(panel.newValue(edit.editIndex).isEmpty());
    }
}

TEST(ArtefactPage, RoutesTheGridToTheIconBoxAndDropsTheDescription)
{
    OpenPage open(Category::Artefact);
    open.select(open.row("«Медуза»"));
    // af_medusa lies at cell (0, 12) of the equipment texture, loaded from the game's DDS file.
    const QImage icon = open.page.iconBox()->picture();
    ASSERT_EQ(icon.size(), QSize(50, 50));
    const QColor expected = cellColour(0, 12);
    const QColor centre = icon.pixelColor(25, 25);
    // Each channel may differ by up to 8 levels, so the icon need not repeat the cell's nominal
    // colour exactly.
    EXPECT_NEAR(centre.red(), expected.red(), 8);
    EXPECT_NEAR(centre.green(), expected.green(), 8);
    EXPECT_NEAR(centre.blue(), expected.blue(), 8);

    const QList<QLineEdit*> fields = open.page.panel()->findChildren<QLineEdit*>();
    QStringList texts;
    for (const QLineEdit* field : fields)
        texts << field->text();
    // Record values arrive as a key chained to a value. The texts of all line edits are taken
    // before and after keys 1 and 21 are delivered, and equal lists show that neither ended up in
    // a parameter field.
    open.page.receiveRecordValue(TData::chain(TData(1), TData("описание")));
    open.page.receiveRecordValue(TData::chain(TData(21), TData("x")));
    QStringList after;
    for (const QLineEdit* field : fields)
        after << field->text();
    EXPECT_EQ(after, texts);
}

TEST(OutfitPage, FullIconWindowComesWithTheFirstOutfitAndOpensOnAClick)
{
    OpenPage open(Category::Outfit);
    // The window doesn't exist until an outfit is selected; selecting one creates it hidden, and
    // only a click on the icon opens it.
    EXPECT_EQ(open.fullIcon->window(), nullptr);
    open.select(open.row("Экзоскелет"));
    ASSERT_NE(open.fullIcon->window(), nullptr);
    EXPECT_FALSE(open.fullIcon->window()->isVisible());
    EXPECT_FALSE(open.fullIcon->window()->windowIcon().isNull()) << "the program's icon, as on the main window";
    // Emitting the signal directly tests the link from the icon box to the window without a real
    // mouse click on the picture.
    emit open.page.iconBox()->clicked();
    EXPECT_TRUE(open.fullIcon->window()->isVisible());
    open.fullIcon->window()->hide();
}

// An item whose immunity section reads empty has nowhere to keep immunity
// values: what was typed stays in its field, marked, and nothing is written.
TEST_P(ImmunityPages, ImmunityValuesOfAnItemWithoutImmunitySectionStayMarked)
{
    const PageCase& c = GetParam();
    TempFolder game;
    game.copyFrom(sampleGame());
    // The table writes paths with backslashes, so they are turned into slashes before the copied
    // game's file is looked up.
    const std::string file = game.file("gamedata/config/" + QString(c.file).replace('\\', '/').toStdString());
    std::string text = readBytes(file);
    // Take the key line out of the item's own section only.
    const std::size_t section = text.find(std::string("[") + c.section + "]");
    // Searching from the section header skips the same key in items that stand earlier in the
    // file.
    const std::size_t keyLine = text.find(c.immunitySectionKey, section);
    // Removes the text from the key through its line break: with the key at 100 and the break at
    // 140, that is 140 + 1 - 100 = 41 characters.
    text.erase(keyLine, text.find('\n', keyLine) + 1 - keyLine);
    writeBytes(file, text);

    // The page is opened only after the file has been changed, so that it loads the item without
    // its immunity section.
    OpenPage open(c.category, game.path());
    open.select(open.row(c.item));
    ParamPanel& panel = *open.page.panel();
    const std::string path = open.configFile(c.file);
    const std::string before = readFile(path).value();
    QTest::keyClicks(panel.newValueField(c.second.editIndex), c.second.text);
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);

    // The immunity value is the only one typed, so a save that can't place it must leave the whole
    // file as it was.
    EXPECT_EQ(readFile(path).value(), before);
    EXPECT_EQ(panel.newValue(c.second.editIndex), QString::fromUtf8(c.second.text));
    EXPECT_TRUE(panel.isMarkedUnstorable(c.second.editIndex));
    // The hint names the missing key, which tells the user what the item lacks.
    EXPECT_TRUE(panel.newValueField(c.second.editIndex)->toolTip().contains(c.immunitySectionKey));

    // A main-section value of the same item is still written, and the kept
    // value stays marked until it is edited.
    QTest::keyClicks(panel.newValueField(c.first.editIndex), c.first.text);
    QTest::mouseClick(open.page.button(ItemPage::Save), Qt::LeftButton);
    EXPECT_EQ(valueOf(open, c.first), c.first.text);
    EXPECT_TRUE(panel.isMarkedUnstorable(c.second.editIndex));
    // Any edit to the text lifts the mark; here deleting one character is enough, without another
    // save.
    QTest::keyClick(panel.newValueField(c.second.editIndex), Qt::Key_Backspace);
    EXPECT_FALSE(panel.isMarkedUnstorable(c.second.editIndex));
}
