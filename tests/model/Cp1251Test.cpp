/*
 * Converts text between Windows-1251 and UTF-8 in both directions and checks which input the way
 * back refuses.
 */
#include "core/Cp1251.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

TEST(Cp1251Test, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Includes 0x98, which Windows-1251 leaves unassigned: it too must come back as the same byte.
    EXPECT_EQ(utf8ToCp1251(cp1251ToUtf8(all)), all);
}

TEST(Cp1251Test, RussianTextAndUnmappableCharacters)
{
    EXPECT_EQ(cp1251ToUtf8("\xC0\xCA-74 \xB8\xA8 \xB9"), "АК-74 ёЁ №");
    EXPECT_EQ(utf8ToCp1251("Вес"), std::string("\xC2\xE5\xF1"));
    char32_t bad = 0;
    // The euro sign has a place in Windows-1251, so the first character reported is the check
    // mark.
    EXPECT_FALSE(utf8ToCp1251("цена €5 ✓", &bad).has_value());
    EXPECT_EQ(bad, U'✓');
    EXPECT_FALSE(utf8ToCp1251("\xFF").has_value()); // not UTF-8 at all
}

} // namespace
} // namespace quillet
