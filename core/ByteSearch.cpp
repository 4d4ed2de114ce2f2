#include "core/ByteSearch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define QUILLET_AVX2_SEARCH 1
#endif

namespace quillet
{

namespace
{

// What is looked for in a text: a letter matches both cases once 0x20 is set
// in the byte; any other byte only itself.
struct Ends {
    explicit Ends(std::string_view what)
        : lastByte(what.size() - 1)
        , firstBit(caseBit(what.front()))
        , lastBit(caseBit(what.back()))
        , first(static_cast<char>(what.front() | firstBit))
        , last(static_cast<char>(what.back() | lastBit))
    {
    }
    static char caseBit(char c) { return foldAscii(c) >= 'a' && foldAscii(c) <= 'z' ? 0x20 : 0; }

    std::size_t lastByte;
    char firstBit, lastBit, first, last;
};

bool matchesAt(std::string_view text, std::string_view what, std::size_t at)
{
    return equalsIgnoreAsciiCase(text.substr(at + 1, what.size() - 1), what.substr(1));
}

#if defined(QUILLET_AVX2_SEARCH)

// Thirty-two places at a time while whole words fit; pos ends where they stop.
__attribute__((target("avx2"))) std::size_t wideSearch(
    std::string_view text, std::string_view what, const Ends& ends, std::size_t& pos, std::size_t lastStart)
{
    if (lastStart < 31)
        return std::string_view::npos;
    const char* const data = text.data();
    const __m256i firstBits = _mm256_set1_epi8(ends.firstBit), lastBits = _mm256_set1_epi8(ends.lastBit);
    const __m256i firsts = _mm256_set1_epi8(ends.first), lasts = _mm256_set1_epi8(ends.last);
    for (const std::size_t end = lastStart - 31; pos <= end; pos += 32) {
        const __m256i head
            = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos)), firstBits);
        const __m256i tail = _mm256_or_si256(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos + ends.lastByte)), lastBits);
        auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
            _mm256_and_si256(_mm256_cmpeq_epi8(head, firsts), _mm256_cmpeq_epi8(tail, lasts))));
        for (; mask; mask &= mask - 1)
            if (const std::size_t at = pos + static_cast<std::size_t>(std::countr_zero(mask));
                matchesAt(text, what, at))
                return at;
    }
    return std::string_view::npos;
}

// Asked once; a processor without AVX2 (or a system that does not save its
// registers) takes the sixteen-byte search.
const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

#endif

} // namespace

std::size_t nextIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t pos)
{
    if (what.empty())
        return std::min(pos, text.size());
    if (text.size() < what.size())
        return text.size();
    const std::size_t lastStart = text.size() - what.size(); // the last place it can start
    const Ends ends(what);
#if defined(QUILLET_AVX2_SEARCH)
    if (kHasAvx2)
        if (const std::size_t at = wideSearch(text, what, ends, pos, lastStart); at != std::string_view::npos)
            return at;
#endif
    const char* const data = text.data();
#if defined(__SSE2__)
    if (lastStart >= 15) {
        const __m128i firstBits = _mm_set1_epi8(ends.firstBit), lastBits = _mm_set1_epi8(ends.lastBit);
        const __m128i firsts = _mm_set1_epi8(ends.first), lasts = _mm_set1_epi8(ends.last);
        for (const std::size_t end = lastStart - 15; pos <= end; pos += 16) {
            const __m128i head = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos)) | firstBits;
            const __m128i tail
                = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + ends.lastByte)) | lastBits;
            unsigned mask = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(head, firsts) & _mm_cmpeq_epi8(tail, lasts)));
            for (; mask; mask &= mask - 1)
                if (const std::size_t at = pos + static_cast<std::size_t>(std::countr_zero(mask));
                    matchesAt(text, what, at))
                    return at;
        }
    }
#endif
    for (; pos <= lastStart; ++pos)
        if ((data[pos] | ends.firstBit) == ends.first && (data[pos + ends.lastByte] | ends.lastBit) == ends.last
            && matchesAt(text, what, pos))
            return pos;
    return text.size();
}

} // namespace quillet
