// The design font is looked up on a worker while the main thread goes on
// laying out text: both see the same font database.

#include "app/DesignFontLookup.h"
#include "app/ApplicationFont.h"
#include "app/FontConfigWarmup.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(DesignFontLookup, FindsTheDesignFontWhileTheMainThreadMeasuresText)
{
    FontConfigWarmup fontConfig;
    DesignFontLookup lookup(fontConfig);
    const QString text = QStringLiteral("Внешнее воздействие");
    const QFont sans(QStringLiteral("DejaVu Sans"), 8);
    const int widthMeanwhile = QFontMetrics(sans).horizontalAdvance(text);

    const QString family = lookup.family();
    ASSERT_FALSE(family.isEmpty()) << "the design font is missing";
    EXPECT_EQ(family, designFontFamily());
    EXPECT_EQ(QFontInfo(QFont(family, 8)).family(), family);
    EXPECT_EQ(QFontMetrics(sans).horizontalAdvance(text), widthMeanwhile);
}

} // namespace
} // namespace quillet
