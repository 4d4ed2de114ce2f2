// The bold headings of the parameter panels must look bold in the program's
// own font, a bitmap face that has no bold style of its own.

#include "app/ApplicationFont.h"
#include "app/PageDescriptors.h"
#include "items/Categories.h"
#include "items/widgets/ParamPanel.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace quillet;

namespace
{

// Pixels clearly darker than the background: the ink of the text.
int inkOf(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    const QImage image = widget.grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++ink;
    return ink;
}

} // namespace

TEST(PanelHeading, HeadingsDrawWithMoreInkThanTheSameTextInRegular)
{
    const QString family = designFontFamily();
    ASSERT_FALSE(family.isEmpty()) << "the design font is missing";
    const QFont designFont(family, 8);

    const struct {
        Category category;
        const char* heading;
    } cases[] = {
        { Category::Slot2, "ТТХ" },
        { Category::Ammo, "ТТХ" },
        { Category::Outfit, "Коэфф. защиты" },
        { Category::Outfit, "Ухудшение" },
        { Category::Artefact, "Внешнее воздействие" },
        { Category::Artefact, "Скорость изменения" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ParamPanel panel(pageDescriptor(c.category).panel(), {}, nullptr);
        panel.setFont(designFont);
        QLabel* heading = nullptr;
        for (QLabel* label : panel.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(c.heading))
                heading = label;
        ASSERT_NE(heading, nullptr);
        heading->adjustSize();

        QLabel regular(heading->text());
        regular.setFont(designFont);
        regular.setAlignment(heading->alignment());
        regular.resize(heading->size());

        const int headingInk = inkOf(*heading);
        const int regularInk = inkOf(regular);
        EXPECT_GT(regularInk, 0);
        EXPECT_GE(headingInk * 10, regularInk * 13) << headingInk << " against " << regularInk;
        // The heading still fits its caption: no letter is cut off on the right.
        EXPECT_GE(heading->width(), regular.sizeHint().width() + 1);
    }
}
