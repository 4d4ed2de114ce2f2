// A key looked for in a section's bytes is the key line that reading all of
// the section's key lines finds: the same line, name, offset and "=", and the
// same value when looked for in the body alone.

#include "core/ProfileIndex.h"
#include "core/AsciiCase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

using namespace quillet;

// Each section names what makes a line that key's line or not.
const char kFile[] = "[plain]\r\ninv_name = first\r\ninv_name_short = no\r\nINV_NAME\t= last ; comment\r\n"
                     "[indented]\r\n  \tinv_name   =  x\r\n"
                     "[commented]\r\n;inv_name = no\r\n  ;inv_name = no\r\n"
                     "[in_values]\r\nother = inv_name = no\r\nother2 = inv_name\r\n"
                     "[without_equals]\r\ninv_name\r\ninv_name two = no\r\n"
                     "[cr_only]\rinv_name = cr\rnext = 1\r"
                     "[lf_only]\ninv_name=lf\n"
                     "[equals_in_value]\r\ninv_name==\r\n"
                     "[at_end]\r\nx = 1\r\ninv_name = no line end";

struct Case {
    const char* section;
    const char* key;
};

std::optional<ProfileKey> fromAllLines(
    const ProfileIndex& index, const ProfileSection& section, std::string_view key)
{
    const auto& keys = index.keys(section);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (equalsIgnoreAsciiCase(it->name, key))
            return *it;
    return std::nullopt;
}

TEST(ProfileIndexTest, AKeyLookedForInTheBytesIsTheLineTheKeyLinesGive)
{
    const Case cases[] = {
        { "plain", "inv_name" },
        { "plain", "Inv_Name_Short" },
        { "plain", "inv" },
        { "indented", "inv_name" },
        { "commented", "inv_name" },
        { "commented", ";inv_name" },
        { "in_values", "inv_name" },
        { "in_values", "other" },
        { "without_equals", "inv_name" },
        { "without_equals", "inv_name two" },
        { "cr_only", "inv_name" },
        { "cr_only", "next" },
        { "lf_only", "inv_name" },
        { "equals_in_value", "inv_name" },
        { "equals_in_value", "inv_name=" },
        { "at_end", "inv_name" },
        { "at_end", "x" },
        { "plain", "" },
        { "plain", " inv_name" },
    };
    for (const Case& c : cases) {
        const ProfileIndex searched(kFile); // a fresh index looks in the bytes
        const ProfileIndex listed(kFile);
        const ProfileSection* section = searched.section(c.section);
        ASSERT_NE(section, nullptr) << c.section;
        const auto found = searched.lastKey(*section, c.key);
        const auto expected = fromAllLines(listed, *listed.section(c.section), c.key);
        ASSERT_EQ(found.has_value(), expected.has_value()) << c.section << " " << c.key;
        // The same line's value from the section's body alone.
        const auto value = ProfileIndex::lastValueIn(section->body, c.key);
        ASSERT_EQ(value.has_value(), expected.has_value()) << c.section << " " << c.key;
        if (value)
            EXPECT_EQ(*value, expected->line.text.substr(expected->equals + 1)) << c.section << " " << c.key;
        if (!found)
            continue;
        EXPECT_EQ(found->name, expected->name) << c.section << " " << c.key;
        EXPECT_EQ(found->line.offset, expected->line.offset) << c.section << " " << c.key;
        EXPECT_EQ(found->line.text, expected->line.text) << c.section << " " << c.key;
        EXPECT_EQ(found->equals, expected->equals) << c.section << " " << c.key;
    }
}

TEST(ProfileIndexTest, FindsTheLastLineOfAKeyWhicheverWayItIsRead)
{
    const ProfileIndex index(kFile);
    const ProfileSection& plain = *index.section("plain");
    // More lookups than are looked for in the bytes: the later ones read the lines.
    for (int i = 0; i < 8; ++i) {
        const auto found = index.lastKey(plain, "inv_name");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->line.text, "INV_NAME\t= last ; comment") << i;
        EXPECT_EQ(found->equals, 9u) << i;
    }
    EXPECT_FALSE(index.lastKey(plain, "missing"));
    EXPECT_FALSE(index.lastKey(*index.section("without_equals"), "inv_name"));
}

} // namespace
