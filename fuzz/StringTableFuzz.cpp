// The string-table reader over any bytes: the lines of a table as the game's
// files split them, then a lookup of every id the text names.

#include "core/Lines.h"
#include "fuzz/ScratchFolder.h"
#include "items/StringLookup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quillet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StringLookup lookup(splitLines(text));

    // Each id="..." of the text, complete entry or not, and one id no table has.
    const std::string_view opening = "id=\"";
    for (std::size_t pos = text.find(opening); pos != std::string_view::npos; pos = text.find(opening, pos + 1)) {
        const std::size_t start = pos + opening.size();
        const std::size_t end = text.find('"', start);
        if (end == std::string_view::npos)
            break;
        // A text over several lines comes with its lines joined by CR LF, so a
        // lone line end may grow to two bytes, but no more.
        if (const auto found = lookup.find(text.substr(start, end - start)))
            fuzz::require(found->size() <= 2 * text.size(), "a text is made of its table's bytes");
    }
    fuzz::require(!lookup.find("quillet_fuzz_no_such_id"), "an id no table names is not found");
    return 0;
}
