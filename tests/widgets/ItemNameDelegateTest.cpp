// An item list drawn through the kept-name delegate shows the very pixels a
// list drawn by Qt's own delegate shows: names that fit, names cut short,
// names of two lines, selected, disabled and inactive rows, other alignments
// and fonts, rows with an icon or a check box.

#include "items/widgets/ItemNameDelegate.h"
#include "app/ApplicationFont.h"

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QPixmap>

#include <gtest/gtest.h>

using quillet::ItemNameDelegate;

namespace
{

QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct ListCase {
    const char* name;
    QFont font;
    Qt::Alignment alignment;
    bool enabled;
    bool withIconAndCheck;
    bool shownWithFocus;
    int rowHeight; // 0: as tall as the name
};

void fill(QListWidget& list, const ListCase& c)
{
    const QString names[] = {
        QStringLiteral("\"Медуза\""),
        QStringLiteral("\"Каменный цветок\""),
        QStringLiteral("Очень длинное название предмета, которое не помещается в строку списка"),
        QStringLiteral("две\nстроки"),
        QStringLiteral("  пробелы  "),
        QStringLiteral("שלום"),
        QString(),
        QStringLiteral("\"Ночная звезда\""),
    };
    list.setGeometry(0, 0, 140, 150);
    list.setFont(c.font);
    // Text colours of their own for each state.
    QPalette colours = list.palette();
    colours.setColor(QPalette::Active, QPalette::Text, QColor(120, 20, 20));
    colours.setColor(QPalette::Inactive, QPalette::Text, QColor(20, 120, 20));
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(20, 20, 120));
    colours.setColor(QPalette::Active, QPalette::HighlightedText, QColor(250, 200, 200));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(200, 250, 200));
    colours.setColor(QPalette::Disabled, QPalette::HighlightedText, QColor(200, 200, 250));
    list.setPalette(colours);
    list.setTextElideMode(Qt::ElideRight);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, &list);
        item->setTextAlignment(c.alignment);
        if (c.rowHeight)
            item->setSizeHint(QSize(120, c.rowHeight));
    }
    if (c.withIconAndCheck) {
        QPixmap icon(8, 8);
        icon.fill(Qt::red);
        list.item(1)->setIcon(icon);
        list.item(0)->setCheckState(Qt::Checked);
    }
    list.setCurrentRow(1);
    list.setEnabled(c.enabled);
}

// The list's picture, taken while its window is the active one and it has
// the focus when the case asks for that.
QImage pictureOf(QListWidget& list, const ListCase& c)
{
    if (c.shownWithFocus) {
        list.show();
        list.activateWindow();
        list.setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(list.hasFocus());
    }
    return picture(list);
}

} // namespace

TEST(ItemNameDelegate, DrawsWhatQtsDelegateDraws)
{
    const QString design = quillet::designFontFamily();
    ASSERT_FALSE(design.isEmpty()) << "the design font is missing";
    const QFont designFont(design, 8);
    const QFont sans(QStringLiteral("DejaVu Sans"), 11);
    const ListCase cases[] = {
        { "design font", designFont, Qt::AlignLeft | Qt::AlignVCenter, true, false, false, 0 },
        { "tall rows", designFont, Qt::AlignLeft | Qt::AlignVCenter, true, false, false, 21 },
        { "right, bottom", designFont, Qt::AlignRight | Qt::AlignBottom, true, false, false, 19 },
        { "centred", designFont, Qt::AlignCenter, true, false, false, 20 },
        { "antialiased font", sans, Qt::AlignLeft | Qt::AlignVCenter, true, false, false, 0 },
        { "disabled", designFont, Qt::AlignLeft | Qt::AlignVCenter, false, false, false, 0 },
        { "icon and check box", designFont, Qt::AlignLeft | Qt::AlignVCenter, true, true, false, 0 },
        { "active window, focused row", designFont, Qt::AlignLeft | Qt::AlignVCenter, true, false, true, 0 },
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        QListWidget qts;
        QListWidget kept;
        kept.setItemDelegate(new ItemNameDelegate(&kept));
        fill(qts, c);
        fill(kept, c);
        EXPECT_EQ(pictureOf(kept, c), pictureOf(qts, c));
        // Drawn again from the names it kept, and after a change of width.
        EXPECT_EQ(pictureOf(kept, c), pictureOf(qts, c));
        qts.resize(180, 150);
        kept.resize(180, 150);
        EXPECT_EQ(pictureOf(kept, c), pictureOf(qts, c));
    }
}
