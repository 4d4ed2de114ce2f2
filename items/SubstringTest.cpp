#include "items/SubstringTest.h"

#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillet
{

SubstringTest::SubstringTest(std::string substring)
    : substring_(std::move(substring))
{
}

void SubstringTest::test(const TData& text) const
{
    test(text.toText());
}

void SubstringTest::test(const std::string& text) const
{
    const auto& output = contains(text, substring_) ? onContains : onLacks;
    if (output)
        output(text);
}

void SubstringTest::test(std::string_view text) const
{
    const auto& output = contains(text, substring_) ? onContains : onLacks;
    if (output)
        output(std::string(text));
}

namespace
{

#if defined(__SSE2__)

// The places among the sixteen from `at` where the substring's first byte
// stands with its last byte `last` places on: where it may start.
unsigned candidates(const char* at, std::size_t last, __m128i first, __m128i lastByte)
{
    const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + last));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, lastByte))));
}

#endif

} // namespace

bool SubstringTest::contains(std::string_view text, std::string_view substring)
{
    if (text.empty() || substring.empty() || substring.size() > text.size())
        return false;
    const std::size_t last = substring.size() - 1;
    const std::size_t starts = text.size() - last; // the places it may start at
#if defined(__SSE2__)
    // The texts tested are names and lines of a few dozen bytes, where a
    // search that looks for the first byte and compares from there stops at
    // every common letter: sixteen places are tested at once for both the
    // first and the last byte, and only where both stand is the rest compared.
    const __m128i first = _mm_set1_epi8(substring.front());
    const __m128i lastByte = _mm_set1_epi8(substring.back());
    const auto foundAmong = [&](const char* bytes, std::size_t from, unsigned places) {
        for (; places != 0; places &= places - 1) {
            const std::size_t pos = from + static_cast<std::size_t>(std::countr_zero(places));
            if (std::memcmp(bytes + pos, substring.data(), substring.size()) == 0)
                return true;
        }
        return false;
    };
    if (starts >= 16) {
        std::size_t pos = 0;
        for (; pos + 16 <= starts; pos += 16)
            if (foundAmong(text.data(), pos, candidates(text.data() + pos, last, first, lastByte)))
                return true;
        if (pos == starts)
            return false;
        // The last places, in the sixteen that end with them: those tested
        // already are masked off.
        const std::size_t from = starts - 16;
        const unsigned tested = (1u << (pos - from)) - 1;
        return foundAmong(text.data(), from, candidates(text.data() + from, last, first, lastByte) & ~tested);
    }
    // A text too short for sixteen places is tested in a copy padded with
    // zeros, the places past its end masked off.
    constexpr std::size_t kPadded = 48;
    if (last + 16 <= kPadded) {
        char padded[kPadded] = {};
        std::memcpy(padded, text.data(), text.size());
        return foundAmong(padded, 0, candidates(padded, last, first, lastByte) & ((1u << starts) - 1));
    }
#endif
    for (std::size_t pos = 0; pos < starts; ++pos)
        if (text[pos] == substring.front() && text.substr(pos, substring.size()) == substring)
            return true;
    return false;
}

} // namespace quillet
