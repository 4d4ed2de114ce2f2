#include "items/SubstringTest.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace quillet
