#pragma once
// Turns the string ids of a category's items into display names and
// descriptions through a game string table, once at start, and publishes them
// as two lists parallel to the category's section list: the item pages index
// sections, names and descriptions with one index.

#include "core/NamedCells.h"
#include "items/SectionTextReader.h"
#include "items/StringTableLoader.h"

#include <array>
#include <functional>
#include <optional>

namespace quillet
{

struct NameResolverDescriptor {
    const char* stringTable; // the first game's table, relative to its config root
    const char* sectionsCell;
    // The weapon scan publishes the ids as lists; the other categories keep
    // them as inv_name and description of their sections in one LTX file.
    const char* nameIdsCell; // nullptr: read from the file
    const char* descriptionIdsCell; // nullptr: read from the file
    const char* filesCell; // the file of each section; nullptr: ids come from the two lists
    const char* fileCell; // the file of every section, where filesCell is not parallel
    const char* namesCell;
    const char* descriptionsCell;
};

class NameResolver
{
public:
    NameResolver(CellStore& cells, const NameResolverDescriptor& descriptor);
    NameResolver(const NameResolver&) = delete;
    NameResolver& operator=(const NameResolver&) = delete;

    // A name the table lacks shows its id, or the section when the id is
    // empty; a missing description is empty. Fires onDone at the end.
    void resolve();
    std::function<void()> onDone;

private:
    // The name ids and the description ids, from their lists or the sections.
    std::array<StringList, 2> ids() const;

    StringTableLoader loader_;
    NamedCell sections_;
    std::optional<NamedCell> nameIds_;
    std::optional<NamedCell> descriptionIds_;
    std::optional<SectionTextReader> sectionReader_;
    NamedCell namesCell_;
    NamedCell descriptionsCell_;
    StringListRef names_ = std::make_shared<StringList>();
    StringListRef descriptions_ = std::make_shared<StringList>();
};

} // namespace quillet
