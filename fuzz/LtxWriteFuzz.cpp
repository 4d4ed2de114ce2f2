// The LTX writer under random edits of any file: an accepted write changes at
// most one line of what was there (every other byte is kept), the value
// written is what a read gives back, and the same edits made as one write
// give the same bytes as made one by one.

#include "core/Profile.h"
#include "fuzz/ScratchFolder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

using namespace quillet;

namespace
{

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// What the new text has in place of the old: the old bytes that differ lie
// within one line (nothing else of the file was touched).
bool changesAtMostOneLine(std::string_view before, std::string_view after)
{
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix
        && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = before.substr(prefix, before.size() - prefix - suffix);
    return removed.find_first_of("\r\n") == std::string_view::npos;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A name taken from the file (so that edits meet existing sections and keys)
// or made up.
std::string pickName(FuzzedDataProvider& input, const std::vector<std::string>& known)
{
    if (!known.empty() && input.ConsumeBool())
        return known[input.ConsumeIntegralInRange<std::size_t>(0, known.size() - 1)];
    return input.ConsumeRandomLengthString(24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string original = input.ConsumeRandomLengthString(4096);
    const std::string file = fuzz::writeScratchFile("write.ltx", original);
    const std::string together = fuzz::writeScratchFile("together.ltx", original);
    const std::vector<std::string> knownKeys { "cost", "inv_weight", "hit_power", "slot" };
    std::vector<profile::Edit> accepted;

    for (int edit = 0; edit < 4 && input.remaining_bytes() > 0; ++edit) {
        const std::string before = fileBytes(file);
        const std::string section = pickName(input, profile::listSections(file));
        const std::string key = pickName(input, knownKeys);
        const std::string value = input.ConsumeRandomLengthString(64);
        if (!profile::writeText(file, section, key, value)) {
            fuzz::require(fileBytes(file) == before, "a refused write leaves the file as it was");
            continue;
        }
        const std::string after = fileBytes(file);
        fuzz::require(changesAtMostOneLine(before, after), "a write keeps every line it does not edit");
        accepted.push_back({ section, key, value });

        // The value reads back as written, up to the trimming of blanks, the
        // removal of a pair of quotes and a comment the old line kept.
        std::string_view expected = value;
        while (!expected.empty() && isBlank(expected.front()))
            expected.remove_prefix(1);
        const bool plain = expected.find_first_of("\";/") == std::string_view::npos
            && expected.size() <= profile::kMaxValueLength;
        const std::string read = profile::readText(file, section, key);
        if (plain) {
            while (!expected.empty() && isBlank(expected.back()))
                expected.remove_suffix(1);
            fuzz::require(read.starts_with(expected), "a written value reads back");
        }
    }
    fuzz::require(
        bool(profile::writeTexts(together, accepted)), "edits accepted one by one are accepted together");
    fuzz::require(fileBytes(together) == fileBytes(file), "edits made together give the bytes made one by one");
    return 0;
}
