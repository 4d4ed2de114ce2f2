// A line edit's face, painted by another widget, shows the very pixels the
// line edit itself shows when it has no focus.

#include "items/widgets/LineEditFace.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using quillet::LineEditFace;

// A parameter panel's background, on which its fields sit.
class Host : public QWidget
{
public:
    Host()
    {
        resize(120, 40);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }

    // Left unset in the host that holds a real line edit and in the one that shows the bare
    // background.
    std::optional<LineEditFace> face;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!face)
            return;
        QPainter painter(this);
        quillet::paintLineEditFace(painter, *this, *face);
    }
};

// One line edit to compare: readOnly also gives it a grey base, inherited also makes its font
// italic and its text grey.
struct FaceCase {
    const char* name;
    QRect geometry;
    QString text;
    bool readOnly;
    bool inherited;
};

// Renders the widget and its children without showing it. RGB32 drops the alpha channel, so two
// pictures are compared by colour alone.
QImage picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(LineEditFace, PaintsWhatTheLineEditPaints)
{
    const FaceCase cases[] = {
        { "empty", { 10, 10, 45, 15 }, QString(), false, false },
        { "short value", { 10, 10, 45, 15 }, QStringLiteral("0.05"), true, false },
        { "narrow field", { 7, 12, 35, 15 }, QStringLiteral("-0.3"), true, false },
        { "inherited", { 10, 10, 45, 15 }, QStringLiteral("1200"), true, true },
        { "cyrillic", { 5, 5, 100, 22 }, QString::fromUtf8("Пулевой «АК»"), false, false },
        { "wider than the field", { 10, 10, 45, 15 }, QStringLiteral("123456789012345"), true, false },
        { "path", { 2, 8, 110, 20 }, QStringLiteral("dynamics\\devices\\dev_art\\af_medusa"), true, true },
        { "control characters", { 10, 10, 60, 15 }, QStringLiteral("a\tb\nc"), false, false },
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host real;
        // The host owns the field and deletes it at the end of each round, so the field must be
        // read before then.
        auto* field = new QLineEdit(c.text, &real);
        field->setGeometry(c.geometry);
        field->setAlignment(Qt::AlignCenter);
        field->setReadOnly(c.readOnly);
        if (c.readOnly) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base, QColor(180, 180, 180));
            field->setPalette(palette);
        }
        // The palette is fetched again here, so a grey base set just above is kept: "inherited"
        // and "path" have both the grey base and the grey text.
        if (c.inherited) {
            QFont font = field->font();
            font.setItalic(true);
            field->setFont(font);
            QPalette palette = field->palette();
            palette.setColor(QPalette::Text, QColor(96, 96, 96));
            field->setPalette(palette);
        }
        const QImage expected = picture(real);

        Host painted;
        // Font and palette are taken from the field after all its changes, so both pictures start
        // from the same values. Neither host is ever shown, so isVisible() is false and the last
        // value comes out true.
        painted.face = LineEditFace { c.geometry, c.text, field->font(), field->palette(), Qt::AlignCenter,
            c.readOnly, field->isActiveWindow() || !field->isVisible() };
        const QImage actual = picture(painted);
        EXPECT_EQ(actual, expected);
        // Something was drawn: the frame at least.
        EXPECT_NE(actual, picture(*new Host)) << "only the background";
    }
}
