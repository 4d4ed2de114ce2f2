// Which summary-table cells count as numbers, and the number they stand for.

#include "items/CellNumber.h"

#include <gtest/gtest.h>

using namespace quillet;

TEST(CellNumber, ReadsPlainNumbersAndTheFirstOfSeveral)
{
    struct Case {
        const char* cell;
        double value;
        bool several;
    };
    // Blanks around a number are ignored. A comma separates numbers and is no decimal sign: "3,4"
    // gives 3 with several set, not 3.4.
    const Case cases[] = {
        { "10", 10, false },
        { "  0.25\t", 0.25, false },
        { "-3.5", -3.5, false },
        { "+7", 7, false },
        { ".5", 0.5, false },
        { "2.5e2", 250, false },
        { "1E-2", 0.01, false },
        { "0.35, 0.4, 0.45, 0.5", 0.35, true }, // a rifle's hit_power
        { "3,4", 3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto number = readCellNumber(c.cell);
        ASSERT_TRUE(number);
        EXPECT_DOUBLE_EQ(number->value, c.value);
        EXPECT_EQ(number->several, c.several);
    }
}

TEST(CellNumber, TextEmptyCellsAndHalfNumbersAreNoNumbers)
{
    // A number at the front is not enough, as "12abc" shows. With commas, each part must be a
    // number: "5," has an empty part and "1, x" a text one, so neither gives even its first
    // number.
    for (const char* cell : { "", "  ", "---", "abc", "AK-74", "12abc", "1.2.3", "1e", "-", ".", "5,", ",5",
             "1, x", "\xe4\xe0" /* "да" */ }) {
        SCOPED_TRACE(cell);
        EXPECT_FALSE(readCellNumber(cell));
    }
}
