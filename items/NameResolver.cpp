/*
 * Loads the string table, gathers the name and description ids, looks them up and publishes two
 * lists. The ids come from published lists where the descriptor names them, otherwise from the
 * item sections. The lists are only appended to, so resolve must run once per object for them to
 * stay parallel to the sections.
 */
#include "items/NameResolver.h"

#include "items/StringTableLoader.h"

namespace quillet
{

namespace
{

std::optional<NamedCell> optionalCell(CellStore& cells, const char* name)
{
    if (!name)
        return std::nullopt;
    return NamedCell(cells, name);
}

} // namespace

NameResolver::NameResolver(CellStore& cells, const NameResolverDescriptor& descriptor)
    : loader_(cells, descriptor.stringTable)
    , sections_(cells, descriptor.sectionsCell)
    , nameIds_(optionalCell(cells, descriptor.nameIdsCell))
    , descriptionIds_(optionalCell(cells, descriptor.descriptionIdsCell))
    , namesCell_(cells, descriptor.namesCell)
    , descriptionsCell_(cells, descriptor.descriptionsCell)
{
    if (descriptor.filesCell)
        sectionReader_.emplace(cells, descriptor.sectionsCell, descriptor.filesCell, descriptor.fileCell);
}

std::array<StringList, 2> NameResolver::ids() const
{
    // Read from the sections, both keys in one look at each.
    static constexpr std::array<std::string_view, 2> kKeys { "inv_name", "description" };
    const std::array<const std::optional<NamedCell>*, 2> cells { &nameIds_, &descriptionIds_ };
    std::array<StringList, 2> ids;
    // The sections are not read at all when both id lists exist. If only one exists, it replaces
    // the matching result of the read below.
    if (sectionReader_ && !(nameIds_ && descriptionIds_)) {
        auto read = sectionReader_->read(kKeys);
        std::move(read.begin(), read.end(), ids.begin());
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (*cells[i])
            ids[i] = (*cells[i])->list();
    return ids;
}

void NameResolver::resolve()
{
    loader_.load();
    const StringList& sections = sections_.list();

    const auto [nameIds, descriptionIds] = ids();
    names_->reserve(names_->size() + nameIds.size());
    for (std::size_t i = 0; i < nameIds.size(); ++i) {
        const std::string& id = nameIds[i];
        // The size check covers an id list longer than the section list. With an empty id at index
        // 4 the fallback is sections[4]; an id the table lacks is shown as it is.
        const bool unnamed = id.empty() && i < sections.size();
        names_->push_back(loader_.find(id).value_or(unnamed ? sections[i] : id));
    }
    namesCell_.write(names_);

    descriptions_->reserve(descriptions_->size() + descriptionIds.size());
    for (const auto& id : descriptionIds)
        descriptions_->push_back(loader_.find(id).value_or(std::string()));
    descriptionsCell_.write(descriptions_);

    // The table is needed until the last lookup, and both cells are written before onDone tells
    // listeners to use them.
    loader_.release();
    if (onDone)
        onDone();
}

} // namespace quillet
