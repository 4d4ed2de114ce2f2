// A one-line label takes the size a plain QLabel takes for the same text,
// font and alignment, and shows the same pixels at that size, in a larger or
// a smaller box and disabled; anything it does not lay out itself it leaves to
// QLabel.

#include "items/widgets/OneLineLabel.h"
#include "app/ApplicationFont.h"

#include <QImage>

#include <gtest/gtest.h>

using quillet::OneLineLabel;

namespace
{

// Both pictures are brought to one format without alpha, so only the visible colours are compared.
QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QFont fontOf(const QString& family, int points, bool bold)
{
    QFont font(family, points);
    font.setBold(bold);
    return font;
}

} // namespace

// Three fonts, 13 texts and 5 alignments give 195 pairs of labels, each compared at three sizes,
// enabled and disabled: 1170 pairs of pictures.
TEST(OneLineLabel, TakesTheSizeAndPixelsOfAPlainLabel)
{
    const QString design = quillet::designFontFamily();
    ASSERT_FALSE(design.isEmpty()) << "the design font is missing";
    const QFont fonts[]
        = { fontOf(design, 8, false), fontOf(design, 8, true), fontOf(QStringLiteral("DejaVu Sans"), 11, false) };
    // Each text may tempt a one-line layout to differ from QLabel: nothing at all, tabs, an
    // ampersand, line breaks (also as U+2028), tags, a lone less-than sign, right-to-left script
    // and spaces at the edges.
    const QString texts[] = {
        QString(),
        QStringLiteral("Вес"),
        QStringLiteral("Путь к игре:"),
        QStringLiteral("Внешнее воздействие"),
        QStringLiteral("a\tb\t\tc"),
        QStringLiteral("&Сохранить"),
        QStringLiteral("две\nстроки"),
        QStringLiteral("/home/user/S.T.A.L.K.E.R/gamedata/config/misc/artefacts.ltx"),
        QStringLiteral("<b>полужирный</b>"),
        QStringLiteral(" 1 < 2 "),
        QStringLiteral("שלום"),
        QStringLiteral("  пробелы по краям  "),
        QStringLiteral("x\u2028y"),
    };
    const Qt::Alignment alignments[] = { Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
        Qt::AlignRight | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignJustify | Qt::AlignVCenter };
    // Text colours of their own for each state, none the colour of a field's text.
    QPalette colours;
    // A label that painted with the wrong colour group or role would differ from the plain one in
    // its pixels.
    colours.setColor(QPalette::Active, QPalette::WindowText, QColor(120, 20, 20));
    colours.setColor(QPalette::Inactive, QPalette::WindowText, QColor(20, 120, 20));
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(20, 20, 120));
    colours.setColor(QPalette::All, QPalette::Text, QColor(200, 200, 0));
    for (const QFont& font : fonts)
        for (const QString& text : texts)
            for (Qt::Alignment alignment : alignments) {
                SCOPED_TRACE((font.toString() + u' ' + text + u' ' + QString::number(alignment)).toStdString());
                QLabel plain(text);
                OneLineLabel label(text);
                // The cast gives both pointers the one type that the list needs. Both labels get
                // the same calls in the same order.
                for (QLabel* each : { &plain, static_cast<QLabel*>(&label) }) {
                    each->setPalette(colours);
                    each->setFont(font);
                    each->setAlignment(alignment);
                    each->adjustSize();
                }
                // Fatal, since the sizes below are derived from this one and pictures of different
                // sizes could never match.
                ASSERT_EQ(label.size(), plain.size());
                const QSize fitted = label.size();
                // At the fitted size the alignment has hardly any room to show. The larger box
                // brings it out, and the smaller one cuts the text.
                for (const QSize& size : { fitted, fitted + QSize(13, 7), fitted - QSize(5, 3) })
                    for (bool enabled : { true, false }) {
                        SCOPED_TRACE(enabled ? "enabled" : "disabled");
                        for (QLabel* each : { &plain, static_cast<QLabel*>(&label) }) {
                            each->resize(size);
                            each->setEnabled(enabled);
                        }
                        EXPECT_EQ(picture(label), picture(plain));
                    }
            }
}

TEST(OneLineLabel, LeavesWhatItDoesNotMeasureToQLabel)
{
    // The ampersand gives the buddy case its effect: QLabel shows it as a plain character until a
    // buddy is set, and then takes it as the mark of a shortcut letter, which changes the width.
    const QString text = QStringLiteral("&Скорость изменения параметров");
    const struct {
        const char* name;
        // The lambdas capture nothing, so a function pointer holds them, and the same setter runs
        // on both labels.
        void (*set)(QLabel&);
    } cases[] = {
        { "word wrap", [](QLabel& l) { l.setWordWrap(true); } },
        { "margin", [](QLabel& l) { l.setMargin(3); } },
        { "indent", [](QLabel& l) { l.setIndent(7); } },
        { "frame", [](QLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); } },
        { "contents margins", [](QLabel& l) { l.setContentsMargins(1, 2, 3, 4); } },
        { "minimum width", [](QLabel& l) { l.setMinimumWidth(300); } },
        { "buddy", [](QLabel& l) { l.setBuddy(&l); } },
        { "rich text", [](QLabel& l) { l.setTextFormat(Qt::RichText); } },
        { "markdown", [](QLabel& l) { l.setTextFormat(Qt::MarkdownText); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel plain(text);
        OneLineLabel label(text);
        c.set(plain);
        c.set(label);
        // Only the size hint is compared here, not the pixels.
        EXPECT_EQ(label.sizeHint(), plain.sizeHint());
    }
}
