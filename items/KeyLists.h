#pragma once
// The fixed lists of keys the record readers read, one per category plus the
// immunity list of outfits and artefacts. Each list is an embedded text of
// "key;N" lines: N is the position in the pending list that the key's edited
// value is taken from; an empty N makes the key read-only.

#include <optional>
#include <string>
#include <vector>

namespace quillet
{

enum class KeyListName {
    Str1, // slot 2 weapons
    Str2, // slot 1 weapons
    Str3, // ammunition
    Str4, // outfits
    Artefact,
    Immunity,
};

struct KeyLine {
    std::string key;
    std::optional<std::size_t> pendingPosition;
};

// Parsed once, on first use.
const std::vector<KeyLine>& keyList(KeyListName name);

} // namespace quillet
