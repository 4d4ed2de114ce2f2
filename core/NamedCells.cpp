/*
 * Finds or makes cells by a linear walk over folded names, so bindings whose names differ only in
 * ASCII case share one value.
 */
#include "core/NamedCells.h"

#include "core/AsciiCase.h"

namespace quillet
{

TData& CellStore::cell(std::string_view name)
{
    const std::string folded = foldAsciiCase(name);
    for (auto& [cellName, value] : cells_)
        if (cellName == folded)
            return *value;
    // Each value has its own heap block, so pointers kept by NamedCell survive the growth of
    // cells_.
    cells_.emplace_back(folded, std::make_unique<TData>());
    return *cells_.back().second;
}

NamedCell::NamedCell(CellStore& store, std::string_view name, TData initial)
    : store_(store)
    , cell_(&store.cell(name))
{
    if (!initial.isNull())
        *cell_ = std::move(initial);
}

void NamedCell::rebind(std::string_view name)
{
    cell_ = &store_.cell(name);
}

const StringList& NamedCell::list() const
{
    static const StringList empty;
    const auto& ref = cell_->list();
    return ref ? *ref : empty;
}

} // namespace quillet
