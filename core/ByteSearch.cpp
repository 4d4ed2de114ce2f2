#include "core/ByteSearch.h"

#include <cstring>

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

using Ends = CaselessEnds;

bool matchesAt(std::string_view text, std::string_view what, std::size_t at)
{
    return equalsIgnoreAsciiCase(text.substr(at + 1, what.size() - 1), what.substr(1));
}

#if defined(QUILLET_AVX2_SEARCH)

// The compared bytes of what is looked for, one per lane.
struct WideEnds {
    __m256i firstBits, firsts, secondBits, seconds, lastBits, lasts;
};

// The places of the thirty-two from at where the first, second and last
// bytes all match, as a vector of 0xFF lanes.
__attribute__((target("avx2"), always_inline)) inline __m256i wideCandidatesAt(
    const char* data, const WideEnds& wide, std::size_t secondByte, std::size_t lastByte, std::size_t at)
{
    const auto load = [data](std::size_t offset) { return reinterpret_cast<const __m256i*>(data + offset); };
    const __m256i head
        = _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(load(at)), wide.firstBits), wide.firsts);
    const __m256i next = _mm256_cmpeq_epi8(
        _mm256_or_si256(_mm256_loadu_si256(load(at + secondByte)), wide.secondBits), wide.seconds);
    const __m256i tail
        = _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(load(at + lastByte)), wide.lastBits), wide.lasts);
    return _mm256_and_si256(_mm256_and_si256(head, next), tail);
}

// The first of the thirty-two places from pos on, up to end, where the
// first, second and last bytes all match, and the mask of them; pos ends at
// that block, or past end with nothing. No call in the loop: the compared
// bytes stay in registers.
__attribute__((target("avx2"))) std::uint32_t nextWideCandidates(
    const char* data, const Ends& ends, std::size_t& pos, std::size_t end)
{
    const WideEnds wide { _mm256_set1_epi8(ends.firstBit), _mm256_set1_epi8(ends.first),
        _mm256_set1_epi8(ends.secondBit), _mm256_set1_epi8(ends.second), _mm256_set1_epi8(ends.lastBit),
        _mm256_set1_epi8(ends.last) };
    const std::size_t secondByte = ends.secondByte, lastByte = ends.lastByte;
    std::size_t at = pos;
    // Two blocks a turn with one test of both: most blocks hold no candidate.
    for (; at + 32 <= end; at += 64) {
        const __m256i low = wideCandidatesAt(data, wide, secondByte, lastByte, at);
        const __m256i high = wideCandidatesAt(data, wide, secondByte, lastByte, at + 32);
        const __m256i both = _mm256_or_si256(low, high);
        if (!_mm256_testz_si256(both, both)) {
            const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(low));
            pos = mask ? at : at + 32;
            return mask ? mask : static_cast<std::uint32_t>(_mm256_movemask_epi8(high));
        }
    }
    std::uint32_t mask = 0;
    for (; at <= end; at += 32) {
        mask = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(wideCandidatesAt(data, wide, secondByte, lastByte, at)));
        if (mask)
            break;
    }
    pos = at;
    return mask;
}

// Thirty-two places at a time while whole words fit; pos ends where they stop.
// The block of candidates it stopped in is kept: a search that goes on from
// a place within it takes the rest of its candidates and goes on after it.
std::size_t wideSearch(std::string_view text, std::string_view what, const Ends& ends, std::size_t& pos,
    std::size_t lastStart, std::size_t& blockAt, std::uint32_t& blockMask)
{
    if (lastStart < 31)
        return std::string_view::npos;
    const std::size_t end = lastStart - 31;
    if (blockAt != std::string_view::npos && pos >= blockAt && pos - blockAt < 32) {
        for (std::uint32_t mask = blockMask & (~0u << (pos - blockAt)); mask; mask &= mask - 1)
            if (const std::size_t at = blockAt + static_cast<std::size_t>(std::countr_zero(mask));
                matchesAt(text, what, at))
                return at;
        pos = blockAt + 32;
    }
    while (pos <= end) {
        std::uint32_t mask = nextWideCandidates(text.data(), ends, pos, end);
        if (!mask)
            break;
        blockAt = pos;
        blockMask = mask;
        for (; mask; mask &= mask - 1)
            if (const std::size_t at = pos + static_cast<std::size_t>(std::countr_zero(mask));
                matchesAt(text, what, at))
                return at;
        pos += 32;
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

std::size_t IgnoringCaseSearch::next(std::size_t pos)
{
    const std::string_view text = text_, what = what_;
    if (what.empty())
        return std::min(pos, text.size());
    if (text.size() < what.size())
        return text.size();
    const std::size_t lastStart = text.size() - what.size(); // the last place it can start
    const Ends& ends = ends_;
#if defined(QUILLET_AVX2_SEARCH)
    if (kHasAvx2)
        if (const std::size_t at = wideSearch(text, what, ends, pos, lastStart, blockAt_, blockMask_);
            at != std::string_view::npos)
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
#if defined(__SSE2__)
    // The places left, fewer than sixteen, as the last sixteen places the
    // text has room for, those already looked at masked off: a section's
    // body of a few hundred bytes would spend as much again on them one by one.
    if (lastStart >= 15 && pos <= lastStart) {
        const std::size_t window = lastStart - 15;
        const __m128i head
            = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + window)) | _mm_set1_epi8(ends.firstBit);
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + window + ends.lastByte))
            | _mm_set1_epi8(ends.lastBit);
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(head, _mm_set1_epi8(ends.first))
                            & _mm_cmpeq_epi8(tail, _mm_set1_epi8(ends.last))))
            & (~0u << (pos - window));
        for (; mask; mask &= mask - 1)
            if (const std::size_t at = window + static_cast<std::size_t>(std::countr_zero(mask));
                matchesAt(text, what, at))
                return at;
        return text.size();
    }
#endif
    for (; pos <= lastStart; ++pos)
        if ((data[pos] | ends.firstBit) == ends.first && (data[pos + ends.lastByte] | ends.lastBit) == ends.last
            && matchesAt(text, what, pos))
            return pos;
    return text.size();
}

std::size_t nextIgnoringAsciiCase(std::string_view text, std::string_view what, std::size_t pos)
{
    return IgnoringCaseSearch(text, what).next(pos);
}

namespace
{

// Sixteen places a compare, then byte by byte for the last few.
__attribute__((noinline)) LineMasks narrowLineMasks(std::string_view text, std::size_t at)
{
    LineMasks masks;
    const char* const data = text.data();
    const std::size_t end = std::min(text.size(), at + 64);
    std::size_t pos = at;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r'), lfs = _mm_set1_epi8('\n'), semicolons = _mm_set1_epi8(';');
    const __m128i slashes = _mm_set1_epi8('/'), quotes = _mm_set1_epi8('"'), closings = _mm_set1_epi8(']');
    const auto bits
        = [](__m128i hits) { return std::uint64_t { static_cast<unsigned>(_mm_movemask_epi8(hits)) }; };
    for (; pos + 16 <= end; pos += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const std::size_t shift = pos - at;
        masks.lineEnds |= bits(_mm_cmpeq_epi8(chunk, crs) | _mm_cmpeq_epi8(chunk, lfs)) << shift;
        masks.commentMarks |= bits(_mm_cmpeq_epi8(chunk, semicolons) | _mm_cmpeq_epi8(chunk, slashes)
                                  | _mm_cmpeq_epi8(chunk, quotes))
            << shift;
        masks.closings |= bits(_mm_cmpeq_epi8(chunk, closings)) << shift;
    }
#endif
    for (; pos < end; ++pos) {
        const std::uint64_t place = std::uint64_t { 1 } << (pos - at);
        const char c = data[pos];
        if (c == '\r' || c == '\n')
            masks.lineEnds |= place;
        else if (c == ';' || c == '/' || c == '"')
            masks.commentMarks |= place;
        else if (c == ']')
            masks.closings |= place;
    }
    return masks;
}

#if defined(QUILLET_AVX2_SEARCH)

__attribute__((target("avx2"), always_inline)) inline std::uint64_t wideBits(__m256i low, __m256i high)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(low))
        | std::uint64_t { static_cast<std::uint32_t>(_mm256_movemask_epi8(high)) } << 32;
}

__attribute__((target("avx2"), always_inline)) inline __m256i wideIs(__m256i chunk, char c)
{
    return _mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(c));
}

__attribute__((target("avx2"), always_inline)) inline __m256i wideLineEnds(__m256i chunk)
{
    return _mm256_or_si256(wideIs(chunk, '\r'), wideIs(chunk, '\n'));
}

__attribute__((target("avx2"), always_inline)) inline __m256i wideCommentMarks(__m256i chunk)
{
    return _mm256_or_si256(_mm256_or_si256(wideIs(chunk, ';'), wideIs(chunk, '/')), wideIs(chunk, '"'));
}

// The sixty-four places from at, all within the text.
__attribute__((target("avx2"))) LineMasks wideLineMasks(const char* at)
{
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 32));
    return LineMasks { wideBits(wideLineEnds(low), wideLineEnds(high)),
        wideBits(wideCommentMarks(low), wideCommentMarks(high)), wideBits(wideIs(low, ']'), wideIs(high, ']')) };
}

// The last line of a file: its bytes copied into a block of NULs, which are
// none of the bytes looked for.
__attribute__((noinline)) LineMasks lastWideLineMasks(std::string_view text, std::size_t at)
{
    char last[64] = {};
    std::memcpy(last, text.data() + at, text.size() - at);
    return wideLineMasks(last);
}

#endif

} // namespace

LineMasks lineMasksFrom(std::string_view text, std::size_t at)
{
#if defined(QUILLET_AVX2_SEARCH)
    if (kHasAvx2)
        return at + 64 <= text.size() ? wideLineMasks(text.data() + at) : lastWideLineMasks(text, at);
#endif
    return narrowLineMasks(text, at);
}

} // namespace quillet
