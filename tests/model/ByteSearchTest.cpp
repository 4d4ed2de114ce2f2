// The searches that read key lines many bytes at a time find what a byte by
// byte walk finds, wherever it stands against the blocks they read.

#include "core/ByteSearch.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
