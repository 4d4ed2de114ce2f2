#include "items/SubstringTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillet
{
namespace
{

TEST(SubstringTestTest, RoutesEachTextToExactlyOneOutputUnchanged)
{
    struct Case {
        TData text;
        const char* substring;
        bool contains;
    };
    const Case cases[] = {
        { "#include \"w_ak74.ltx\"", "#include", true }, { "ammo_base", "ammo_base", true },
        { "af_Base", "af_base", false }, // case-sensitive
        { "sect_x", "", false }, { "", "x", false }, { TData(), "x", false },
        { "outfit_heli", "heli", true }, // at the very end
        { TData(2047), "204", true }, // any value is taken as text
    };
    for (const auto& c : cases) {
        SubstringTest test(c.substring);
        std::vector<std::string> contained, lacking;
        test.onContains = [&](const std::string& text) { contained.push_back(text); };
        test.onLacks = [&](const std::string& text) { lacking.push_back(text); };
        test.test(c.text);
        const auto& fired = c.contains ? contained : lacking;
        const auto& silent = c.contains ? lacking : contained;
        ASSERT_EQ(fired.size(), 1u) << c.text.toText() << " / " << c.substring;
        EXPECT_EQ(fired[0], c.text.toText());
        EXPECT_TRUE(silent.empty());
    }
}

// Every place of every text length up to a few windows of sixteen, for
// substrings short and long: found where its bytes stand, also across a
// window's end and in the last places; not found where only its first and
// last bytes stand, nor in the zeros past a short text's end.
TEST(SubstringTestTest, ContainsFindsTheSubstringAtEveryPlaceAndNowhereElse)
{
    for (std::size_t size = 1; size <= 70; ++size)
        for (std::size_t length = 2; length <= std::min<std::size_t>(size, 40); ++length)
            for (std::size_t place = 0; place + length <= size; ++place) {
                std::string text(size, 'a');
                text[place] = 'b';
                text[place + length - 1] = 'b';
                const std::string substring = 'b' + std::string(length - 2, 'a') + 'b';
                ASSERT_TRUE(SubstringTest::contains(text, substring)) << text << " / " << substring;
                if (length >= 3) {
                    std::string middleDiffers = substring;
                    middleDiffers[length / 2] = 'c';
                    ASSERT_FALSE(SubstringTest::contains(text, middleDiffers)) << text << " / " << middleDiffers;
                }
                ASSERT_EQ(SubstringTest::contains(text, "b"), true) << text;
            }
    using namespace std::string_literals;
    EXPECT_FALSE(SubstringTest::contains("xa", "a\0"s));
    EXPECT_FALSE(SubstringTest::contains("abc", "abcd"));
    EXPECT_TRUE(SubstringTest::contains("x\0y"s, "\0y"s));
}

} // namespace
} // namespace quillet
