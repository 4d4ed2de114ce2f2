// What the program takes from the system: Qt's own texts in Russian, and the
// fonts of its tables.

#include "app/ApplicationFont.h"
#include "app/Translations.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/SummaryTable.h"

#include "ItemPageFixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace quillet;
using namespace quillet::test;

TEST(StandardTexts, MessageBoxAndFileDialogButtonsSpeakRussian)
{
    // Installed before the boxes below are made, so their button texts are looked up in it from
    // the start.
    QTranslator* translator = installQtRussianTranslation(*QApplication::instance());
    ASSERT_NE(translator, nullptr) << "Qt's Russian translation is missing";

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // The '&' that marks a shortcut letter is dropped, so only the word itself is compared.
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), QStringLiteral("Отмена"));
    // "OK" reads the same in Russian and stays as it is.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Close);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Да"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Нет"));

    QFileDialog dialog;
    // A native dialog is drawn by the system and offers no QDialogButtonBox to find; Qt's own
    // dialog has one, with captions from the translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text().remove('&'), QStringLiteral("Открыть"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Отмена"));

    // The translator is taken off the application before it is deleted, and later tests run
    // without it.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The table fonts must be ones the system has, and the captions of the table
// files must fit their columns in them.
TEST(StandardTexts, EveryTableUsesTheDesignFontAndItsCaptionsFit)
{
    // The design font is meant for the whole application, so the earlier font is kept and put back
    // at the end for the tests that follow.
    const QFont previous = QApplication::font();
    const QString family = useDesignFont();
    for (Category category : kAllCategories) {
        SCOPED_TRACE(categoryInfo(category).cliName);
        OpenPage open(category);
        const SummaryTable& table = *open.page.table();
        // QFontInfo tells the family the system really matched, while QFont::family() would only
        // repeat the one asked for.
        EXPECT_EQ(QFontInfo(table.font()).family(), family);
        const QFontMetrics metrics(table.font());
        for (int c = 0; c < table.columnCount(); ++c) {
            const QString caption = table.horizontalHeaderItem(c)->text();
            EXPECT_LE(metrics.horizontalAdvance(caption), table.columnWidth(c)) << caption.toStdString();
        }
    }
    QApplication::setFont(previous);
}

TEST(StandardTexts, LongNamesAreCutInTheListAndShownWholeInTheirToolTips)
{
    OpenPage open(Category::Slot2);
    QListWidget& list = *open.page.itemList();
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.item(i)->toolTip(), list.item(i)->text());

    // The tool tips are compared before this, while the items still have the texts the page gave
    // them.
    list.item(0)->setText(QString(80, QChar(u'Ж')));
    open.page.show();
    // isVisible() is false for a child of a page not yet shown, so the page is shown and its
    // events handled first; otherwise the scroll bar check would pass whatever the layout.
    QApplication::processEvents();
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    // The frame takes its width on both sides, so viewport and frame together must stay within the
    // list.
    EXPECT_LE(list.viewport()->width() + 2 * list.frameWidth(), list.width());
    open.page.hide();
}
