// The searches for a text in a large one find what the library's plain search
// finds, wherever the text and the bytes that start like it stand.

#include "core/TextSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace quillet;

TEST(TextSearchTest, FindsWhatThePlainSearchFinds)
{
    const std::string_view texts[] = {
        "",
        "<string id=\"a\">",
        "<<<<string id=\"a\"><text>x</text>",
        "<text>no id</text><string",
        "a <string id=\"b\"> then <string id=\"c\">",
        "#inc #includ\r\n#include \"x.xml\"",
    };
    const std::string_view wanted[] = { "<string id=\"", "#include", "<", "" };
    for (const auto text : texts)
        for (const auto what : wanted)
            for (std::size_t from = 0; from <= text.size() + 1; ++from) {
                const auto expected = text.find(what, from);
                EXPECT_EQ(findText(text, what, from), expected) << text << " | " << what << " | " << from;
                EXPECT_EQ(findTextByFirstByte(text, what, from), expected)
                    << text << " | " << what << " | " << from;
            }
}

// The line around every place of texts whose line ends stand before, in and
// after the sixteen-byte windows both ways, as a walk from the place finds it.
TEST(TextSearchTest, TheLineAroundAPlaceIsWhatAWalkBothWaysFinds)
{
    const auto walked = [](std::string_view text, std::size_t pos) {
        std::size_t start = pos, stop = pos;
        while (start > 0 && text[start - 1] != '\r' && text[start - 1] != '\n')
            --start;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            ++stop;
        return text.substr(start, stop - start);
    };
    for (std::size_t length = 0; length < 70; ++length)
        for (std::size_t end = 0; end <= length; end += 3) {
            // Line ends at `end` and at every 17th place, the rest text.
            std::string text(length, 'k');
            for (std::size_t i = 0; i < length; ++i)
                if (i == end || i % 17 == 16)
                    text[i] = i % 2 ? '\n' : '\r';
            for (std::size_t pos = 0; pos <= length; ++pos) {
                const std::string_view found = lineAround(text, pos);
                const std::string_view expected = walked(text, pos);
                ASSERT_EQ(found.data(), expected.data()) << length << " " << end << " " << pos;
                ASSERT_EQ(found.size(), expected.size()) << length << " " << end << " " << pos;
            }
        }
}

} // namespace
