// Game text (Windows-1251) as the widgets show it and back.

#include "items/widgets/QtText.h"

#include "core/Cp1251.h"

#include <gtest/gtest.h>

#include <random>

namespace quillet
{
namespace
{

// Every byte, alone and among others, becomes the characters the model's
// conversion gives, and comes back as the same bytes.
TEST(QtText, ShowsEveryByteAsTheModelConvertsIt)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    std::vector<std::string> texts { std::string(), everyByte };
    for (int byte = 0; byte < 256; ++byte)
        texts.emplace_back(1, static_cast<char>(byte));
    std::mt19937 random(12);
    for (int i = 0; i < 200; ++i) {
        std::string text(random() % 40, '\0');
        for (char& byte : text)
            byte = static_cast<char>(random());
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const QString shown = toQString(text);
        EXPECT_EQ(shown, QString::fromStdString(cp1251ToUtf8(text))) << text;
        EXPECT_EQ(toCp1251(shown), text) << text;
    }
}

} // namespace
} // namespace quillet
