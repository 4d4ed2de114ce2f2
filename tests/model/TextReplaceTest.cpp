#include "items/TextReplace.h"
#include "core/Lines.h"
#include "weapons/WeaponFileRules.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(TextReplaceTest, ReplacesEveryOccurrenceLeftToRight)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    const Case cases[] = {
        { "w_w_ak", "w_", "wpn_", "wpn_wpn_ak" },
        { "aaa", "aa", "b", "ba" },
        { "aaa", "a", "aa", "aaaaaa" }, // replaced text is not searched again
        { "abc", "", "x", "abc" },
        { "", "a", "x", "" },
        { "abc", "abc", "", "" },
        { "no match", "zz", "y", "no match" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.result) << c.text << " / " << c.from;
}

// A line padded with millions of blanks: removing them one match at a time
// moves the rest of the line at every blank (hours); one pass is instant.
TEST(TextReplaceTest, AHugelyPaddedLineIsCleanedInOnePass)
{
    const std::string padding(4'000'000, ' ');
    EXPECT_EQ(includeFileName("#include" + padding + "\"w_ak74.ltx\"" + padding), "w_ak74.ltx");
    EXPECT_EQ(slotValue(splitLines("slot" + padding + "=" + padding + "2\r\n")), 2);
}

} // namespace
} // namespace quillet
