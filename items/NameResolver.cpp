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

StringList NameResolver::ids(const std::optional<NamedCell>& idsCell, const char* key) const
{
    if (idsCell)
        return idsCell->list();
    return sectionReader_ ? sectionReader_->read(key) : StringList();
}

void NameResolver::resolve()
{
    loader_.load();
    const StringList& sections = sections_.list();

    const StringList nameIds = ids(nameIds_, "inv_name");
    for (std::size_t i = 0; i < nameIds.size(); ++i) {
        const std::string& id = nameIds[i];
        const bool unnamed = id.empty() && i < sections.size();
        names_->push_back(loader_.find(id).value_or(unnamed ? sections[i] : id));
    }
    namesCell_.write(names_);

    for (const auto& id : ids(descriptionIds_, "description"))
        descriptions_->push_back(loader_.find(id).value_or(std::string()));
    descriptionsCell_.write(descriptions_);

    loader_.release();
    if (onDone)
        onDone();
}

} // namespace quillet
