#pragma once
// One key list in the current section of an item's file: the edited values
// waiting for its keys become writes, and a pass reads every key back, cleaned,
// and hands it on with its line index: the section's own value, or else the
// one it inherits, with where that comes from.

#include "core/NamedCells.h"
#include "core/Profile.h"
#include "items/EffectiveValues.h"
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

    // The writes the pending list asks for in this section: the key at line k
    // takes the pending entry at its position, unless that entry is "---".
    // None for a section with an empty name: an item without an immunity
    // section reads it empty, and an edit written there would land in no
    // item, or in a shared one.
    std::vector<profile::Edit> pendingEdits(const StringList& pending, const std::string& section) const;

    // Reads every key of the list in the current section of the file. The
    // section is looked up anew at every access, and the file is read as it
    // is now.
    void runPass(const std::string& file);

    // The file that defines the section of item i ("" for no item).
    std::string fileOf(std::int32_t itemIndex) const;

    std::function<void(std::size_t line, const EffectiveValue& value)> onValue;

private:
    const RecordReaderLayout& layout_;
    std::vector<KeyLine> keys_;
    NamedCell gamePath_;
    NamedCell section_;
    NamedCell files_;
    NamedCell sections_;
    std::optional<NamedCell> file_;
    NamedCell game_;
};

// What the pending lists hold for a parameter that is not to be written.
inline constexpr const char* kNotEdited = "---";

} // namespace quillet
