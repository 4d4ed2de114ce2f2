/*
 * Finds text through the C library's memmem where glibc is present and through a Horspool search
 * elsewhere, both giving the same answers for an empty text or a start past the end. lineAround
 * cuts out a line by scanning both ways from a position.
 */
#include "core/TextSearch.h"

#include "core/ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace quillet
{

std::size_t findText(std::string_view text, std::string_view what, std::size_t from)
{
    // Keeps the subtraction below from wrapping round to a huge length.
    if (from > text.size())
        return std::string_view::npos;
#ifdef __GLIBC__
    const void* found = ::memmem(text.data() + from, text.size() - from, what.data(), what.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                 : std::string_view::npos;
#else
    const auto found = std::search(
        text.begin() + from, text.end(), std::boyer_moore_horspool_searcher(what.begin(), what.end()));
    // An empty search text matches at the start position, even at the very end, so reaching the
    // end means failure only for a non-empty one.
    return found == text.end() && !what.empty() ? std::string_view::npos
                                                : static_cast<std::size_t>(found - text.begin());
#endif
}

std::size_t findTextByFirstByte(std::string_view text, std::string_view what, std::size_t from)
{
    if (what.empty())
        return from <= text.size() ? from : std::string_view::npos;
    for (auto pos = text.find(what.front(), from); pos != std::string_view::npos;
         pos = text.find(what.front(), pos + 1))
        if (text.substr(pos, what.size()) == what)
            return pos;
    return std::string_view::npos;
}

std::string_view lineAround(std::string_view text, std::size_t pos)
{
    // A line of a weapon file or icon list is tens of bytes long: sixteen
    // bytes a compare each way rather than one.
    const std::size_t start = afterLastOf<'\r', '\n'>(text, pos);
    return text.substr(start, nextOf<'\r', '\n'>(text, pos) - start);
}

} // namespace quillet
