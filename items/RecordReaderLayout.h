#pragma once
// What the record readers of the five categories differ in: the key list,
// where the item's section and file come from, and which edit indexes they
// accept into which pending list.

#include "items/Categories.h"
#include "items/KeyLists.h"

#include <optional>

namespace quillet
{

struct EditRange {
    int first;
    int last;
    bool contains(int editIndex) const { return editIndex >= first && editIndex <= last; }
};

struct RecordReaderLayout {
    KeyListName mainKeys;
    const char* sectionListCell;
    // A list cell with the file that defines each item's section (item i's
    // file is entry i), as the list builders publish it.
    const char* filesCell;
    // Where that list is not parallel to the sections, the text cell with the
    // path of the file that holds every item; nullptr: no item has a file then.
    const char* fileCell;
    EditRange mainEdits;
    // Outfits and artefacts keep their immunities in a second section, named
    // by the value of the last main key; its keys take these edit indexes.
    std::optional<EditRange> immunityEdits;
};

const RecordReaderLayout& recordReaderLayout(Category category);

} // namespace quillet
