#include "core/Lines.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(LinesTest, EveryKindOfLineEndBreaks)
{
    using L = std::vector<std::string>;
    const std::pair<const char*, L> cases[] = {
        { "", L {} },
        { "a", L { "a" } },
        { "a\r\nb\r\n", L { "a", "b" } },
        { "a\rb", L { "a", "b" } },
        { "a\nb\n", L { "a", "b" } },
        { "a\r\n\r\nb", L { "a", "", "b" } },
        { "a\n\rb", L { "a", "", "b" } },
        { "\r\n", L { "" } },
        { "mixed\r\nends\nhere\rtoo", L { "mixed", "ends", "here", "too" } },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(splitLines(text), expected) << text;
}

TEST(LinesTest, CleanValueCutsCommentThenBlanksThenTabs)
{
    const std::pair<const char*, const char*> cases[] = {
        { "1500 ; comment", "1500" },
        { "\t 30 \t", " 30 " },
        { "; only a comment", "" },
        { "x \t;c", "x " },
        { "  a b  ", "a b" },
        { "1, 2, 3, 4", "1, 2, 3, 4" },
        // The game also cuts at "//", whichever of the two comes first.
        { "1500 // old", "1500" },
        { "3//x", "3" },
        { "http://x", "http:" },
        { "a;b//c", "a" },
        { "a/b/c", "a/b/c" },
        { "a/ /b", "a/ /b" },
        { "// all comment", "" },
        // Inside a pair of double quotes neither starts a comment; a quote
        // without its pair is text.
        { "\"a;b//c\" ; note", "\"a;b//c\"" },
        { "\"weapons\\fn-2000 ; x", "\"weapons\\fn-2000" },
        { "x \"q\" // y", "x \"q\"" },
        { "a ; \"b\"", "a" },
        { "\"a;\" \"b//\" c;d", "\"a;\" \"b//\" c" },
        { "\"x\" \"y;z", "\"x\" \"y" },
        { "\"x\"//y", "\"x\"" },
        // Lines longer than what is looked at in one go.
        { "weapons\\wpn_ak74_with_a_long_name ; comment", "weapons\\wpn_ak74_with_a_long_name" },
        { "\"a quoted stretch over sixteen ; bytes // long\" ; a comment",
            "\"a quoted stretch over sixteen ; bytes // long\"" },
        { "a long value without any comment mark, a slash / alone",
            "a long value without any comment mark, a slash / alone" },
        { "a long value with a lone \" quote and a later ; comment",
            "a long value with a lone \" quote and a later" },
        { "http://a.long.address/with/more/than/sixteen/bytes", "http:" },
    };
    // Cut within the string given, as a value just read is cleaned: the
    // same bytes.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(cleanValue(text), expected) << text;
        EXPECT_EQ(cleanValueOf(text), expected) << text;
    }
}

} // namespace
} // namespace quillet
