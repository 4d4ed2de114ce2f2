#include "app/GamePathBox.h"
#include "items/widgets/QtText.h"

#include <gtest/gtest.h>

namespace quillet::test
{
namespace
{

TEST(GamePathBoxTest, ShowsNoPathUntilToldThenTheGameFolder)
{
    CellStore cells;
    QWidget form;
    GamePathBox box(cells, &form);
    EXPECT_EQ(box.title(), QStringLiteral("Исходные данные"));
    EXPECT_EQ(box.geometry(), QRect(0, 0, 394, 38));
    EXPECT_EQ(box.shownPath(), QStringLiteral("не указан"));
    EXPECT_EQ(cells.cell("gamepath").tag(), Tag::String);

    // A game path in the system's own form: Windows-1251 on Windows.
    cells.cell("gamepath") = TData(toGamePath(QStringLiteral("/games/Зона/")).value());
    box.showGamePath();
    EXPECT_EQ(box.shownPath(), QStringLiteral("/games/Зона/"));
}

} // namespace
} // namespace quillet::test
