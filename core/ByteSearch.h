#pragma once
// The first of a few bytes in a text, sixteen bytes at a time where the
// processor has SSE2: what the readers of the game's files look for in a key
// line (its end, "=", comment marks) is rare among its bytes.

#include "core/AsciiCase.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillet
{

// Where the first of the Stops bytes stands from pos on, or the text's size.
template <char... Stops> std::size_t nextOf(std::string_view text, std::size_t pos)
{
    const char* const data = text.data();
#if defined(__SSE2__)
    for (; pos + 16 <= text.size(); pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i hits = (_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Stops)) | ...);
        if (const int mask = _mm_movemask_epi8(hits))
            return pos + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
    }
#endif
    while (pos < text.size() && ((data[pos] != Stops) && ...))
        ++pos;
    return pos;
}

// Where the first of the Stops bytes stands in text[pos, end), or end: sixteen
// places at a time, reading a window whole while the text goes on past end,
// so that a line of a large file costs no byte-by-byte walk of its tail.
template <char... Stops> std::size_t nextOfWithin(std::string_view text, std::size_t pos, std::size_t end)
{
    const char* const data = text.data();
#if defined(__SSE2__)
    for (; pos < end && pos + 16 <= text.size(); pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8((_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Stops)) | ...)));
        if (end - pos < 16)
            mask &= (1u << (end - pos)) - 1;
        if (mask)
            return pos + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    while (pos < end && ((data[pos] != Stops) && ...))
        ++pos;
    return std::min(pos, end);
}

// Where the bytes after the last of the Stops bytes before `to` start (the
// place after it), or 0 when none stands there: sixteen places at a time
// backwards where the processor has SSE2.
template <char... Stops> std::size_t afterLastOf(std::string_view text, std::size_t to)
{
    const char* const data = text.data();
#if defined(__SSE2__)
    for (; to >= 16; to -= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + to - 16));
        const auto mask
            = static_cast<unsigned>(_mm_movemask_epi8((_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Stops)) | ...)));
        if (mask)
            return to - 16 + static_cast<std::size_t>(std::bit_width(mask));
    }
#endif
    while (to > 0 && ((data[to - 1] != Stops) && ...))
        --to;
    return to;
}

// Whether any of the Stops bytes stands in text[from, to): sixteen places
// at a time where the processor has SSE2, reading a window whole while the
// text goes on past it, so that a range of a few bytes costs one compare.
template <char... Stops> bool holdsAnyOf(std::string_view text, std::size_t from, std::size_t to)
{
    return nextOfWithin<Stops...>(text, from, to) < to;
}

// The places of Byte in a text, in order: a mask of sixty-four places at a
// time where the processor has SSE2, so that a byte that stands every few
// dozen places costs no search call of its own.
template <char Byte> class PlacesOf
{
public:
    explicit PlacesOf(std::string_view text)
        : text_(text)
    {
    }

    // The next place, or the text's size after the last.
    std::size_t next()
    {
#if defined(__SSE2__)
        while (!mask_) {
            if (pos_ + kWindow > text_.size())
                return nextByByte();
            const auto places = [this](std::size_t offset) -> std::uint64_t {
                const __m128i chunk
                    = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_.data() + pos_ + offset));
                return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(Byte))));
            };
            mask_ = places(0) | places(16) << 16 | places(32) << 32 | places(48) << 48;
            window_ = pos_;
            pos_ += kWindow;
        }
        const std::size_t place = window_ + static_cast<std::size_t>(std::countr_zero(mask_));
        mask_ &= mask_ - 1;
        return place;
#else
        return nextByByte();
#endif
    }

private:
    // Past the last whole window, a byte at a time.
    std::size_t nextByByte()
    {
        while (pos_ < text_.size() && text_[pos_] != Byte)
            ++pos_;
        return pos_ < text_.size() ? pos_++ : text_.size();
    }

    static constexpr std::size_t kWindow = 64;
    std::string_view text_;
    std::size_t pos_ = 0; // the first byte not yet looked at
    std::size_t window_ = 0; // where the places left in the mask start
    std::uint64_t mask_ = 0;
};

// The places of a few bytes among the sixty-four from a line's start, one
// bit a place (the lowest for the start): enough to read a head or include
// line, which is nearly always shorter, from masks instead of a search per
// byte it turns on. Places past the text's end are none.
struct LineMasks {
    std::uint64_t lineEnds = 0; // CR and LF
    std::uint64_t commentMarks = 0; // ";", "/" and '"'
    std::uint64_t closings = 0; // "]"
};

// Two compares of thirty-two bytes per byte looked for where the processor
// has AVX2, four of sixteen where it has SSE2.
LineMasks lineMasksFrom(std::string_view text, std::size_t at);

// Where `what` next stands in the text from pos on, its ASCII letters
// matched in either case, or the text's size. Its first and last bytes are
// looked for sixteen places at a time, or thirty-two where the processor has
// AVX2; only where both match is the rest compared.
std::size_t nextIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t pos);

// What is looked for in a text: a letter matches both cases once 0x20 is set
// in the byte; any other byte only itself.
struct CaselessEnds {
    explicit CaselessEnds(std::string_view what)
        : lastByte(what.size() - 1)
        , secondByte(std::min<std::size_t>(1, lastByte))
        , firstBit(caseBit(what.front()))
        , secondBit(caseBit(what[secondByte]))
        , lastBit(caseBit(what.back()))
        , first(static_cast<char>(what.front() | firstBit))
        , second(static_cast<char>(what[secondByte] | secondBit))
        , last(static_cast<char>(what.back() | lastBit))
    {
    }
    // Only an ASCII letter of either case has its lower case once 0x20 is set.
    static char caseBit(char c)
    {
        return static_cast<unsigned char>((static_cast<unsigned char>(c) | 0x20) - 'a') < 26 ? 0x20 : 0;
    }

    std::size_t lastByte;
    std::size_t secondByte; // the first again for a one-byte text
    char firstBit, secondBit, lastBit, first, second, last;
};

// nextIgnoringAsciiCase asked again and again of one text, as a key's lines
// are looked for to the end of a section: what it compares is set up once,
// and a search that goes on from within the block of thirty-two places where
// the last one stopped takes that block's candidates, not a look at it again.
class IgnoringCaseSearch
{
public:
    // Keeps views of both.
    IgnoringCaseSearch(std::string_view text, std::string_view what)
        : text_(text)
        , what_(what)
        , ends_(what.empty() ? std::string_view(" ") : what)
    {
    }
    // nextIgnoringAsciiCase(text, what, pos).
    std::size_t next(std::size_t pos);

private:
    std::string_view text_;
    std::string_view what_;
    CaselessEnds ends_;
    std::size_t blockAt_ = std::string_view::npos; // where the block of candidates kept starts
    std::uint32_t blockMask_ = 0;
};

// Where the blanks (spaces and tabs) that end text[from, to) begin: the end
// of the text before them, or from.
inline std::size_t blanksBefore(std::string_view text, std::size_t from, std::size_t to)
{
    const char* const data = text.data();
#if defined(__SSE2__)
    // Names aligned with many blanks before their "=" are the rule in the game's files.
    while (to - from >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + to - 16));
        const __m128i blanks
            = _mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')) | _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\t'));
        const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(blanks)) & 0xFFFFu;
        if (others)
            return to - 16 + static_cast<std::size_t>(std::bit_width(others));
        to -= 16;
    }
#endif
    while (to > from && (data[to - 1] == ' ' || data[to - 1] == '\t'))
        --to;
    return to;
}

} // namespace quillet
