/*
 * Checks how TData values turn into whole numbers, reals and text, and how a chained pair is taken
 * apart. The two readings of text follow different rules. Toward an integer, reading stops at the
 * first character that does not fit, so " 5" gives 0. Toward a real, blanks, letters and commas
 * are passed over, so " 7 " gives 7 and "1,5" gives 15.
 */
#include "core/TData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillet
{
namespace
{

struct IntegerCase {
    const char* text;
    std::int32_t expected;
};

TEST(TDataTest, TextToInteger)
{
    // One leading sign is accepted, and a second one ends the number before any digit: "--3" gives
    // 0. Values beyond 32 bits stop at the nearest limit instead of wrapping.
    const IntegerCase cases[] = {
        { "12", 12 },
        { "12abc", 12 },
        { " 5", 0 },
        { "-7", -7 },
        { "+8", 8 },
        { "", 0 },
        { "abc", 0 },
        { "-", 0 },
        { "1.9", 1 },
        { "--3", 0 },
        { "007", 7 },
        { "99999999999", INT32_MAX },
        { "-99999999999", INT32_MIN },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.text).toInteger(), c.expected) << c.text;
}

struct RealCase {
    const char* text;
    double expected;
};

TEST(TDataTest, TextToReal)
{
    // A second point ends the number ("1.2.3" gives 1.2), and an exponent mark without digits
    // counts for nothing ("1e" gives 1).
    const RealCase cases[] = {
        { "1,5", 15 },
        { "2.5e2", 250 },
        { "", 0 },
        { "0.25", 0.25 },
        { "-1.5", -1.5 },
        { "1.2.3", 1.2 },
        { " 7 ", 7 },
        { "3e-1", 0.3 },
        { "1e", 1 },
        { "a1b2", 12 },
        { "- 2", -2 },
        { "+2", 2 },
        { "1 000", 1000 },
        { ".5", 0.5 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TData(c.text).toReal(), c.expected) << c.text;
}

TEST(TDataTest, TextToRealGivesTheNearestDouble)
{
    // These rows are compared with EXPECT_EQ, because EXPECT_DOUBLE_EQ would let a result a few
    // steps off pass. Such a slip matters below: 0.21 * 50 is 10.5 and goes to 10, but a slightly
    // larger product would give 11.
    const RealCase cases[] = {
        { "0.21", 0.21 },
        { "0.35", 0.35 },
        { "12.345", 12.345 },
        { "-0.3", -0.3 },
        { "3e-1", 0.3 },
        { "0.000000000000000000001e21", 1 },
        { "1e400", HUGE_VAL },
        { "-1e400", -HUGE_VAL },
        { "1e-400", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TData(c.text).toReal(), c.expected) << c.text;
    // Grid cells become pixels as a real times 50, rounded: an exact half of
    // a decimal value must go to the even neighbour.
    EXPECT_EQ(roundHalfEven(TData("0.21").toReal() * 50), 10);
}

TEST(TDataTest, RealToIntegerRoundsHalvesToEven)
{
    const std::pair<double, std::int32_t> cases[] = {
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { -0.5, 0 },
        { -1.5, -2 },
        { 2.4999, 2 },
        { 2.6, 3 },
        { -2.6, -3 },
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TData(value).toInteger(), expected) << value;
}

TEST(TDataTest, ConversionsToText)
{
    EXPECT_EQ(TData(std::int32_t { -42 }).toText(), "-42");
    EXPECT_EQ(TData(75.0).toText(), "75");
    EXPECT_EQ(TData(0.5).toText(), "0.5");
    EXPECT_EQ(TData("as is ").toText(), "as is ");
    EXPECT_EQ(TData().toText(), "");
    EXPECT_EQ(TData(std::make_shared<StringList>()).toText(), "");
    EXPECT_EQ(TData::breakValue().toInteger(), 0);
    EXPECT_EQ(TData(std::int32_t { 3 }).toReal(), 3.0);
}

TEST(TDataTest, ChainConsumesFirstLink)
{
    // The pair itself reads as its first link, 12. Its rest is the second link, and the rest of
    // the last link is null, which is how a reader knows to stop.
    const TData pair = TData::chain(TData(std::int32_t { 12 }), TData("30"));
    EXPECT_EQ(pair.toInteger(), 12);
    EXPECT_EQ(pair.rest().toText(), "30");
    EXPECT_TRUE(pair.rest().rest().isNull());
}

} // namespace
} // namespace quillet
