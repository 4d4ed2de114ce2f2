#pragma once
// The first of a few bytes in a text, sixteen bytes at a time where the
// processor has SSE2: what the readers of the game's files look for in a key
// line (its end, "=", comment marks) is rare among its bytes.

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

} // namespace quillet
