// The searches that read key lines many bytes at a time find what a byte by
// byte walk finds, wherever it stands against the blocks they read.

#include "core/ByteSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace quillet;

std::size_t walkedNextOf(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] != '=' && text[pos] != '\n')
        ++pos;
    return pos;
}

std::size_t walkedBlanksBefore(std::string_view text, std::size_t from, std::size_t to)
{
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return to;
}

TEST(ByteSearchTest, FindsWhatAWalkFindsAtEveryPlace)
{
    for (std::size_t length = 0; length < 40; ++length)
        for (std::size_t at = 0; at <= length; ++at) {
            // A stop at `at` (none when at == length) among other bytes.
            std::string text(length, 'a');
            if (at < length)
                text[at] = at % 2 ? '=' : '\n';
            for (std::size_t from = 0; from <= length; ++from)
                ASSERT_EQ((nextOf<'=', '\n'>(text, from)), walkedNextOf(text, from))
                    << length << " " << at << " " << from;

            // Blanks from `at` on before the end, a name before them.
            std::string padded = std::string(at, 'k') + std::string(length - at, ' ');
            for (std::size_t i = at; i < length; i += 3)
                padded[i] = '\t';
            for (std::size_t from = 0; from <= at; ++from)
                ASSERT_EQ(blanksBefore(padded, from, length), walkedBlanksBefore(padded, from, length))
                    << length << " " << at << " " << from;
        }
}

std::size_t walkedNextIgnoringCase(std::string_view text, std::string_view what, std::size_t pos)
{
    for (; pos + what.size() <= text.size(); ++pos)
        if (equalsIgnoreAsciiCase(text.substr(pos, what.size()), what))
            return pos;
    return text.size();
}

TEST(ByteSearchTest, FindsATextInEitherCaseWhereAWalkFindsIt)
{
    // Letters in both cases, a byte that is no letter but differs from one by
    // 0x20 ("_" and DEL), and a Windows-1251 letter, which keeps its case.
    // Texts long enough for the search to go sixteen, thirty-two and
    // sixty-four places at a time and end byte by byte.
    const std::string whats[] = { "k", "Ke", "k_y",
        "\xC0"
        "b",
        "inv_Name" };
    for (const std::string& what : whats)
        for (std::size_t length = 0; length < 136; ++length)
            for (std::size_t at = 0; at <= length; ++at) {
                std::string text(length, '.');
                // Near misses before `at`, the text in other cases from `at`.
                for (std::size_t i = 0; i < at && i < length; i += 5)
                    text[i] = what[0];
                for (std::size_t i = 0; i < what.size() && at + i < length; ++i)
                    text[at + i]
                        = static_cast<char>(at % 2 ? std::toupper(static_cast<unsigned char>(what[i])) : what[i]);
                if (at + 1 < length && what.size() > 1 && what[1] == '_')
                    text[at + 1] = at % 3 ? '_' : '\x7F';
                for (std::size_t from = 0; from <= length; ++from)
                    ASSERT_EQ(nextIgnoringAsciiCase(text, what, from), walkedNextIgnoringCase(text, what, from))
                        << what << " " << length << " " << at << " " << from;
            }
    // A single place, in any block of a long text: a one-byte text has no
    // rest to compare, so each candidate's place must be right.
    for (const std::string what : { "k", "Ke" })
        for (std::size_t at = 0; at <= 200; ++at) {
            std::string text(200, '.');
            if (at < text.size())
                text.replace(at, std::min(what.size(), text.size() - at), what, 0, text.size() - at);
            for (const std::size_t from : { std::size_t { 0 }, std::size_t { 1 }, at / 2, at })
                ASSERT_EQ(nextIgnoringAsciiCase(text, what, from), walkedNextIgnoringCase(text, what, from))
                    << what << " " << at << " " << from;
        }
}

TEST(ByteSearchTest, AResumedSearchFindsWhatAFreshOneFinds)
{
    // One search asked again and again of a text: from the place after each
    // it found (candidates left in the block it stopped in, a match at a
    // block's last place), from a place past the next line's end, and back
    // before a block it has seen. Near misses of the last byte make
    // candidates that fail within the same block.
    const std::string whats[] = { "k", "inv_name", "Description" };
    for (const std::string& what : whats)
        for (const std::size_t length : { 31, 32, 63, 64, 65, 97, 200 })
            for (std::size_t spacing = 1; spacing <= 9; ++spacing) {
                std::string text(length, '.');
                for (std::size_t at = spacing - 1; at + what.size() <= length; at += spacing + what.size() / 2) {
                    text.replace(at, what.size(), what);
                    if (what.size() > 1 && at % 3 == 0)
                        text[at + what.size() - 1] = '#';
                }
                IgnoringCaseSearch search(text, what);
                for (std::size_t from = 0; from <= length;) {
                    const std::size_t found = search.next(from);
                    ASSERT_EQ(found, walkedNextIgnoringCase(text, what, from))
                        << what << " " << length << " " << spacing << " " << from;
                    from = found == length ? length + 1 : found + 1 + (found % 4 == 1 ? 7 : 0);
                }
                for (const std::size_t from : { length, length / 2, std::size_t { 0 }, length / 3 + 1 })
                    ASSERT_EQ(search.next(from), walkedNextIgnoringCase(text, what, from))
                        << what << " " << length << " " << spacing << " back to " << from;
            }
}

TEST(ByteSearchTest, MeetsEveryPlaceAndRangeThatAWalkMeets)
{
    // Places before, inside and across the sixty-four-byte windows and the
    // bytes after the last whole one, and ranges that end before a window does.
    for (std::size_t length = 0; length < 140; ++length) {
        std::string text(length, 'a');
        for (std::size_t i = 0; i < length; ++i)
            if (i % 64 == 0 || i + 1 == length)
                text[i] = '<';
            else if (i % 7 == 3 || i % 61 == 0)
                text[i] = i % 2 ? '<' : (i % 4 ? '\r' : '\n');

        std::vector<std::size_t> walked, met;
        for (std::size_t i = 0; i < length; ++i)
            if (text[i] == '<')
                walked.push_back(i);
        PlacesOf<'<'> places(text);
        for (std::size_t pos; (pos = places.next()) < length;)
            met.push_back(pos);
        ASSERT_EQ(met, walked) << length;
        ASSERT_EQ(places.next(), length) << length;

        for (std::size_t from = 0; from <= length; ++from)
            for (std::size_t to = from; to <= length; ++to) {
                const std::string_view range = std::string_view(text).substr(from, to - from);
                ASSERT_EQ((holdsAnyOf<'\r', '\n'>(text, from, to)), range.find_first_of("\r\n") != range.npos)
                    << length << " " << from << " " << to;
                const std::size_t stop = range.find_first_of("\r\n");
                ASSERT_EQ((nextOfWithin<'\r', '\n'>(text, from, to)), stop == range.npos ? to : from + stop)
                    << length << " " << from << " " << to;
            }
    }
}

} // namespace
