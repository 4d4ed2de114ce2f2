// The LTX reader over any bytes: every section it lists and every key of the
// file's key lines reads without fault, and a read value never holds what a
// value cannot hold (a line end or NUL) nor more than 2047 characters.

#include "core/Profile.h"
#include "fuzz/ScratchFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quillet;

namespace
{

// The key names of the first few key lines, as a modder's lookups would name them.
std::vector<std::string> keyNames(std::string_view text, std::size_t most)
{
    std::vector<std::string> keys;
    std::size_t start = 0;
    while (start < text.size() && keys.size() < most) {
        const std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            keys.emplace_back(line.substr(0, equals));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return keys;
}

void checkValue(const std::string& value)
{
    fuzz::require(value.size() <= profile::kMaxValueLength, "a value is at most 2047 characters");
    fuzz::require(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
        "a value holds no line end and no NUL");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = fuzz::writeScratchFile("read.ltx", text);

    std::vector<std::string> sections = profile::listSections(file);
    if (sections.size() > 8)
        sections.resize(8);
    sections.emplace_back(); // a section with an empty name is asked for too
    const std::vector<std::string> keys = keyNames(text, 8);
    for (const auto& section : sections) {
        for (const auto& key : keys)
            checkValue(profile::readText(file, section, key));
        profile::readInteger(file, section, "cost", -1);
    }
    return 0;
}
