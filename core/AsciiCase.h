#pragma once
// Names that Windows and the game compare without regard to letter case fold
// the ASCII letters A to Z only; Windows-1251 letters keep their case.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quillet
{

inline char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The eight bytes of a word with A to Z folded at once: a byte's high bit
// is set by the additions only where its low seven bits are at least "A" and
// at most "Z", and a byte with its own high bit set is no ASCII letter.
inline std::uint64_t foldAsciiWord(std::uint64_t word)
{
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kHigh = 0x8080808080808080ull;
    constexpr std::uint64_t kBytes = 0x0101010101010101ull;
    const std::uint64_t low = word & kLow7;
    const std::uint64_t atLeastA = low + kBytes * (0x80 - 'A');
    const std::uint64_t aboveZ = low + kBytes * (0x80 - 'Z' - 1);
    const std::uint64_t upper = atLeastA & ~aboveZ & ~word & kHigh;
    return word | (upper >> 2);
}

// Whether a letter from A to Z stands in the text, eight bytes looked at at once.
inline bool holdsAsciiUpper(std::string_view text)
{
    std::size_t pos = 0;
    for (; pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        if (foldAsciiWord(word) != word)
            return true;
    }
    // The rest of a longer text as its last eight bytes, looked at again in part.
    if (pos < text.size() && text.size() >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + text.size() - 8, 8);
        return foldAsciiWord(word) != word;
    }
    for (; pos < text.size(); ++pos)
        if (text[pos] >= 'A' && text[pos] <= 'Z')
            return true;
    return false;
}

inline std::string foldAsciiCase(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = foldAscii(c);
    return folded;
}

// Eight bytes at a time: names compared so are section names, keys and ids
// of a few dozen bytes, looked up thousands of times at start.
inline bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if (x != y && foldAsciiWord(x) != foldAsciiWord(y))
            return false;
    }
    if (i < a.size() && a.size() >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + a.size() - 8, 8);
        std::memcpy(&y, b.data() + b.size() - 8, 8);
        return x == y || foldAsciiWord(x) == foldAsciiWord(y);
    }
    for (; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

} // namespace quillet
