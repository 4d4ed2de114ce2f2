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

} // namespace
