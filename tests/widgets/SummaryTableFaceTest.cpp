// An empty summary table's face, painted by a plain widget, shows the very
// pixels the table itself shows before it has a row.

#include "items/widgets/SummaryTableFace.h"
#include "app/ApplicationFont.h"
#include "app/PageDescriptors.h"
#include "core/Paths.h"
#include "items/Categories.h"
#include "items/TableRow.h"
#include "items/widgets/PageDescriptor.h"
#include "items/widgets/SummaryTable.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>

namespace quillet::test
{
namespace
{

QImage picture(QWidget& widget)
{
    // Both pictures are brought to one format without alpha, so that comparing them compares just
    // the colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The size comes from the descriptor in each case, but the family only when the descriptor names
// one; otherwise the page's own family stays.
QFont tableFont(const QWidget& page, const PageDescriptor& descriptor)
{
    QFont font = page.font();
    if (descriptor.tableFontFamily)
        font.setFamily(QString::fromUtf8(descriptor.tableFontFamily));
    font.setPointSize(descriptor.tableFontPoints);
    return font;
}

struct FaceCase {
    std::string name;
    std::string columns; // the table file's first line
    QRect geometry;
    // The category whose page descriptor supplies the font; the handmade cases borrow one too.
    Category fontOf;
};

std::string firstLineOf(const char* tableFile)
{
    // The first five characters of the table file's name are dropped and the rest is looked up in
    // the data folder, so a name shorter than five would throw here.
    std::string bytes = readFile(std::string(QUILLET_DATA_DIR) + "/" + (std::string(tableFile).substr(5))).value();
    // Stops at a CR or LF, whichever comes first; a file without either is taken whole.
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

} // namespace

TEST(SummaryTableFace, PaintsWhatTheEmptyTablePaints)
{
    const QFont previous = QApplication::font();
    // Must come before any page is made, since new widgets take their font from the application.
    useDesignFont();
    std::vector<FaceCase> cases;
    for (Category category : kAllCategories)
        cases.push_back({ categoryInfo(category).cliName, firstLineOf(categoryInfo(category).tableFile),
            pageDescriptor(category).table, category });
    cases.push_back({ "one column", "название=100", { 0, 275, 780, 230 }, Category::Artefact });
    // Covers a width of 5, an empty caption with width 0 and a last column that gives no width at
    // all.
    cases.push_back({ "narrow and empty columns", "a=5;=0;b=60;в", { 0, 280, 300, 120 }, Category::Outfit });
    // 500 + 276 = 776 pixels in a table 780 wide, close to the limit at which a scroll bar would
    // appear.
    cases.push_back({ "columns as wide as the table", "wide=500;rest=276", { 0, 280, 780, 225 }, Category::Ammo });
    cases.push_back({ "cut captions", "длинное название=20;вес=12", { 0, 0, 200, 100 }, Category::Slot2 });
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ColumnDefinition> columns = parseColumnDefinitions(c.columns);
        QWidget realPage;
        realPage.resize(785, 506);
        // The page owns the table, as facePage below owns the face, so both go with their pages at
        // the end of each pass.
        auto* table = new SummaryTable(&realPage);
        table->setGeometry(c.geometry);
        table->setFont(tableFont(realPage, pageDescriptor(c.fontOf)));
        table->setColumns(c.columns);
        // Checked first because the face only promises equal pixels for columns that standsFor
        // accepts.
        ASSERT_TRUE(SummaryTableFace::standsFor(columns, realPage, c.geometry.width()));
        const QImage expected = picture(*table);

        // A second page of the same size gives the face the same surroundings without the real
        // table beside it.
        QWidget facePage;
        facePage.resize(785, 506);
        auto* face
            = new SummaryTableFace(columns, c.geometry, tableFont(facePage, pageDescriptor(c.fontOf)), &facePage);
        EXPECT_EQ(picture(*face), expected);
    }
    QApplication::setFont(previous);
}

// The captions are measured for the header while the page is built; a face
// whose font changes before it paints measures them again in its new font.
TEST(SummaryTableFace, PaintsInTheFontItHasWhenPainted)
{
    const std::string line = "название=100;вес=60";
    const QRect geometry(0, 280, 780, 120);
    QWidget realPage;
    realPage.resize(785, 506);
    auto* table = new SummaryTable(&realPage);
    table->setGeometry(geometry);
    QFont large = realPage.font();
    // Ten points more make captions measured in the old font visibly wrong in the new one.
    large.setPointSize(large.pointSize() + 10);
    table->setFont(large);
    table->setColumns(line);
    const QImage expected = picture(*table);

    QWidget facePage;
    facePage.resize(785, 506);
    // Built with the page's ordinary font and changed only afterwards, so any measurement kept
    // from construction would show in the picture.
    auto* face = new SummaryTableFace(parseColumnDefinitions(line), geometry, facePage.font(), &facePage);
    face->setFont(large);
    EXPECT_EQ(picture(*face), expected);
}

// Columns wider than the table bring a scroll bar the face does not paint:
// such a table is made at once.
TEST(SummaryTableFace, StandsOnlyForColumnsWithinTheTable)
{
    QWidget page;
    page.resize(785, 506);
    auto* table = new SummaryTable(&page);
    table->setGeometry(0, 280, 780, 225);
    page.show();
    // The viewport's width and the scroll bar's visibility are settled only once the shown page
    // has handled its events, here and after each change of columns.
    QCoreApplication::processEvents();
    const int inside = table->viewport()->width();
    // One pixel below the limit, exactly on it and one above: only the last may bring the scroll
    // bar.
    for (int total : { inside - 1, inside, inside + 1 }) {
        SCOPED_TRACE(total);
        const std::string line = "a=100;b=" + std::to_string(total - 100);
        table->setColumns(line);
        QCoreApplication::processEvents();
        // standsFor gets the table's full width of 780, not the viewport's, so it has to allow for
        // the frame itself.
        EXPECT_EQ(SummaryTableFace::standsFor(parseColumnDefinitions(line), page, 780),
            !table->horizontalScrollBar()->isVisible());
    }
    // With no columns there is nothing for a face to paint, so it stands for none.
    EXPECT_FALSE(SummaryTableFace::standsFor({}, page, 780));
}

} // namespace quillet::test
