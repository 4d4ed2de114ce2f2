#include "core/AsciiCase.h"
#include "core/NameTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quillet
{
namespace
{

// Every byte value in every place of a word folds as foldAscii folds it alone,
// its neighbours whatever they are.
TEST(AsciiCaseTest, AWordFoldsEachOfItsBytesAsOneByteFolds)
{
    for (int value = 0; value < 256; ++value)
        for (int place = 0; place < 8; ++place)
            for (const char neighbour : { '\0', 'Z', '[', '@', 'A', '\xC0', '\xFF', 'z' }) {
                char bytes[8];
                std::memset(bytes, neighbour, sizeof bytes);
                bytes[place] = static_cast<char>(value);
                std::uint64_t word;
                std::memcpy(&word, bytes, 8);
                word = foldAsciiWord(word);
                char folded[8];
                std::memcpy(folded, &word, 8);
                for (int i = 0; i < 8; ++i)
                    ASSERT_EQ(folded[i], foldAscii(bytes[i]))
                        << value << " at " << place << " beside " << +neighbour;
            }
}

// An upper-case letter in any place of texts shorter and longer than eight
// bytes, and bytes next to the letters' range or differing from one by 0x80.
TEST(AsciiCaseTest, FindsAnUpperCaseLetterWhereverItStands)
{
    for (std::size_t length = 0; length < 20; ++length)
        for (std::size_t place = 0; place <= length; ++place)
            for (const char c : { 'A', 'Z', 'M', '@', '[', 'a', '\xC1', '\xDA' }) {
                std::string text(length, 'x');
                if (place < length)
                    text[place] = c;
                const bool upper = place < length && c >= 'A' && c <= 'Z';
                EXPECT_EQ(holdsAsciiUpper(text), upper) << length << " " << place << " " << +c;
            }
}

// Names whose letters differ past the first eight bytes, or only in the case
// of Windows-1251 letters, which Windows keeps apart.
TEST(AsciiCaseTest, ANameTableTellsNamesApartOnlyByASCIILetterCase)
{
    struct Case {
        const char* stored;
        const char* asked;
        bool sameWithoutCase;
    };
    const Case cases[] = {
        { "wpn_ak74_scope_kit", "WPN_AK74_SCOPE_KIT", true },
        { "wpn_ak74_scope_kit", "wpn_ak74_scope_kiT", true },
        { "wpn_ak74_scope_kit", "wpn_ak74_scope_kip", false },
        { "wpn_ak74_scope_kit", "wpn_ak74_scope_ki", false },
        { "wpn_ak74_scope_kit", "wpn_ak74_scope_kit_", false },
        { "\xE0\xEA", "\xC0\xCA", false },
        { "abcdefgh", "ABCDEFGH", true },
        { "abcdefgh@[", "ABCDEFGH`{", false },
        { "", "", true },
    };
    for (const Case& c : cases) {
        NameTable<int, NameCase::IgnoreAscii> folded;
        NameTable<int, NameCase::Exact> exact;
        folded.reserve(3);
        folded.tryEmplace(c.stored, 1);
        exact.tryEmplace(c.stored, 1);
        EXPECT_EQ(folded.find(c.asked) != nullptr, c.sameWithoutCase) << c.stored << " / " << c.asked;
        EXPECT_EQ(exact.find(c.asked) != nullptr, std::string_view(c.stored) == c.asked)
            << c.stored << " / " << c.asked;
    }
}

// A name of every length up to past two words, changed in each place: in
// the case of a letter it is the same name without case, in any other way
// another; the last bytes of a name, looked at apart from its whole words,
// count like every other.
TEST(AsciiCaseTest, EveryPlaceOfANameCountsInComparesAndTables)
{
    struct Change {
        char from, to;
        bool sameWithoutCase;
    };
    const Change changes[]
        = { { 'q', 'Q', true }, { 'q', 'r', false }, { 'q', '\xF1', false }, { 'q', '\0', false } };
    for (std::size_t length = 1; length <= 20; ++length)
        for (std::size_t place = 0; place < length; ++place)
            for (const Change& change : changes) {
                std::string stored;
                for (std::size_t i = 0; i < length; ++i)
                    stored += static_cast<char>('a' + i % 16);
                stored[place] = change.from;
                std::string asked = stored;
                asked[place] = change.to;
                EXPECT_EQ(equalsIgnoreAsciiCase(stored, asked), change.sameWithoutCase) << length << " " << place;
                NameTable<std::size_t, NameCase::IgnoreAscii> folded;
                NameTable<std::size_t, NameCase::Exact> exact;
                folded.tryEmplace(stored, length);
                exact.tryEmplace(stored, length);
                EXPECT_EQ(folded.find(asked) != nullptr, change.sameWithoutCase) << length << " " << place;
                EXPECT_EQ(exact.find(asked), nullptr) << length << " " << place;
                ASSERT_NE(exact.find(stored), nullptr) << length << " " << place;
                EXPECT_EQ(*exact.find(stored), length);
            }
}

} // namespace
} // namespace quillet
