#include "items/StringLookup.h"
#include "core/Lines.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

constexpr const char* kTable
    = "<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n"
      "<string_table>\r\n"
      "\t<string id=\"below\">\r\n"
      "\t\t<!-- a line between -->\r\n"
      "\t\t<text>two lines down</text>\r\n"
      "\t</string>\r\n"
      "\t<string id=\"twice\">\r\n\t\t<text>first</text>\r\n\t</string>\r\n"
      "\t<string id=\"twice\">\r\n\t\t<text>second</text>\r\n\t</string>\r\n"
      "\t<string id=\"empty\">\r\n\t\t<text></text>\r\n\t</string>\r\n"
      "\t<string id=\"inline\"><text> kept as it stands &amp; </text></string>\r\n"
      "\t<string id=\"long\">\r\n\t\t<text>line one\r\n\t\tline two</text>\r\n\t</string>\r\n"
      "\t<string id=\"broken\">\r\n\t\t<text>never closed\r\n\t</string>\r\n"
      "\t<string id=\"untexted\">\r\n\t</string>\r\n"
      "\t<string id=\"after\">\r\n\t\t<text>after text</text>\r\n\t</string>\r\n"
      "\t<string id=\"Case\">\r\n\t\t<text>case</text>\r\n\t</string>\r\n"
      "</string_table>\r\n";

struct LookupCase {
    const char* id;
    std::optional<std::string> text;
};

const LookupCase kCases[] = {
    { "below", "two lines down" },
    { "twice", "first" },
    { "empty", "" },
    { "inline", " kept as it stands &amp; " },
    { "long", "line one\r\n\t\tline two" },
    // An entry without a complete text never lends another entry's text.
    { "broken", std::nullopt },
    { "untexted", std::nullopt },
    { "after", "after text" },
    { "case", std::nullopt },
    { "Case", "case" },
    { "after ", std::nullopt },
    { "missing", std::nullopt },
    { "", std::nullopt },
};

void expectCases(const StringLookup& lookup, const std::string& label)
{
    for (const auto& c : kCases)
        EXPECT_EQ(lookup.find(c.id), c.text) << label << ": " << c.id;
}

TEST(StringLookupTest, FindsTheFirstCompleteEntryOfEachId)
{
    const StringLookup lookup(splitLines(kTable));
    expectCases(lookup, "CR LF");
    // Each lookup stands alone: the same answers in reverse order.
    for (auto c = std::rbegin(kCases); c != std::rend(kCases); ++c)
        EXPECT_EQ(lookup.find(c->id), c->text) << c->id;
}

TEST(StringLookupTest, LineEndsOfEveryKindReadAlike)
{
    auto replaced = [](std::string text, const std::string& lineEnd) {
        for (auto pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + lineEnd.size()))
            text.replace(pos, 2, lineEnd);
        return text;
    };
    expectCases(StringLookup(splitLines(replaced(kTable, "\n"))), "LF");
    expectCases(StringLookup(splitLines(replaced(kTable, "\r"))), "CR");
}

// A text over several lines read from the table's own bytes: every CR, LF and
// CR LF is one CR LF, wherever it stands in the text.
TEST(StringLookupTest, ATextsLineEndsBecomeCrLf)
{
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        { "a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd" },
        { "\n\rlead", "\r\n\r\nlead" },
        { "trail\r", "trail\r\n" },
        { "trail\r\n", "trail\r\n" },
        { "x\r\n\r\n\ny", "x\r\n\r\n\r\ny" },
        { "one line", "one line" },
    };
    for (const auto& c : cases) {
        const std::string table = std::string("<string id=\"t\"><text>") + c.text + "</text></string>";
        EXPECT_EQ(StringLookup(std::string_view(table)).find("t"), std::optional<std::string>(c.read)) << c.text;
    }
}

// Markers where an id, a text or another entry could be mistaken for them:
// each entry owns what stands before the next "<string id=\"", its id ends at
// the first "\">" and its text is looked for after the id only.
TEST(StringLookupTest, EachEntryOwnsWhatStandsBeforeTheNextOne)
{
    const StringLookup lookup(
        std::string_view("<string id=\"a<b\"><text>angle in id</text></string>\n"
                         "<string id=\"in<text>id\"><text>marker in id</text></string>\n"
                         "<string id=\"cut<string id=\"inner\"><text>inner text</text>\n"
                         "<string id=\"split\nline\"><text>no</text>\n"
                         "<string id=\"noend\"><text>open\n"
                         "<string id=\"next\"><text>closed</text>\n"
                         "<string id=\"late\"></string><string id=\"other\"><text>other's</text>\n"
                         "<string id=\"textless\">\n"
                         "<string id=\"quote\"<text>\"><text>after quote</text>\n"
                         "<string id=\"tail\"><text>unfinished</tex"));
    const LookupCase cases[] = {
        { "a<b", "angle in id" },
        { "in<text>id", "marker in id" },
        { "cut", std::nullopt },
        { "inner", "inner text" },
        { "split\nline", std::nullopt },
        { "split", std::nullopt },
        { "noend", std::nullopt },
        { "next", "closed" },
        { "late", std::nullopt },
        { "other", "other's" },
        { "textless", std::nullopt },
        { "quote\"<text>", "after quote" },
        { "tail", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(lookup.find(c.id), c.text) << c.id;
}

// Ids of every length a word-at-a-time reading splits differently, with
// Windows-1251 letters, in a table of thousands: each found as it is read,
// none with a byte changed, the first of two entries of an id winning.
TEST(StringLookupTest, FindsIdsOfEveryLengthAmongThousands)
{
    auto idOf = [](std::size_t length, std::size_t n) {
        std::string id;
        for (std::size_t i = 0; i < length; ++i)
            id += static_cast<char>(i % 3 == 0 ? '\xE0' + (n + i) % 32 : 'a' + (n * 7 + i) % 26);
        return id;
    };
    std::string table = "<string_table>\r\n";
    for (std::size_t n = 0; n < 3000; ++n) {
        const std::string text = "text " + std::to_string(n);
        table += "<string id=\"" + idOf(n % 25, n) + "\">\r\n<text>" + text + "</text>\r\n</string>\r\n";
    }
    table += "</string_table>";
    const StringLookup lookup { std::string_view(table) };
    for (std::size_t n = 0; n < 3000; ++n) {
        const std::string id = idOf(n % 25, n);
        // An id that came before with the same bytes keeps its own text.
        std::size_t first = n % 25;
        while (idOf(first % 25, first) != id)
            first += 25;
        EXPECT_EQ(lookup.find(id), "text " + std::to_string(first)) << n;
        if (!id.empty()) {
            std::string changed = id;
            changed.back() = '!'; // in no id
            EXPECT_FALSE(lookup.find(changed)) << n;
            EXPECT_FALSE(lookup.find(id + "!")) << n;
        }
    }
}

} // namespace
} // namespace quillet
