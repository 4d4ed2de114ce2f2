#pragma once
// The first of a few bytes in a text, sixteen bytes at a time where the
// processor has SSE2: what the readers of the game's files look for in a key
// line (its end, "=", comment marks) is rare among its bytes.

#include "core/AsciiCase.h"

#include <algorithm>
#include <bit>
#include <cstddef>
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

// Where `what` next stands in the text from pos on, its ASCII letters
// matched in either case, or the text's size. Its first and last bytes are
// looked for sixteen places at a time, or thirty-two where the processor has
// AVX2; only where both match is the rest compared.
std::size_t nextIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t pos);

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
