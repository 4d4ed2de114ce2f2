#pragma once
// One pass over a key list in the current section of an item's file: for
// each key, the edited value waiting for it (if any) is written first, then
// the key is read back, cleaned and handed on with its line index.

#include "core/GameFileBackups.h"
#include "core/NamedCells.h"
#include "items/KeyLists.h"
#include "items/RecordReaderLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace quillet
{

class ValueReader
{
public:
    ValueReader(CellStore& cells, const RecordReaderLayout& layout, std::vector<KeyLine> keys);

    // The key at line k takes the pending entry at its position, unless that
    // entry is "---". The file and section are looked up anew at every access,
    // so every value is the one the file holds now.
    void runPass(const StringList& pending, std::int32_t itemIndex);

    std::function<void(std::size_t line, const std::string& value)> onValue;

private:
    std::string fileOf(std::int32_t itemIndex) const;

    const RecordReaderLayout& layout_;
    std::vector<KeyLine> keys_;
    NamedCell section_;
    NamedCell file_;
    NamedCell game_;
    GameFileBackups backups_;
};

// What the pending lists hold for a parameter that is not to be written.
inline constexpr const char* kNotEdited = "---";

} // namespace quillet
