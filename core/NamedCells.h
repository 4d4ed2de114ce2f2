#pragma once
// Process-wide named cells: containers without a wire between them exchange
// values through cells addressed by name (ASCII letters fold to lower case).

#include "core/TData.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet
{

class CellStore
{
public:
    // The cell of that name, created as NULL the first time it is named.
    TData& cell(std::string_view name);

    // Calls f(name, value) for every cell in the order the cells were made;
    // names are given lower-cased, as they are compared.
    template <class F> void forEach(F f) const
    {
        for (const auto& [name, value] : cells_)
            f(std::string_view(name), static_cast<const TData&>(*value));
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<TData>>> cells_;
};

// A container's element bound to one cell of a store.
class NamedCell
{
public:
    NamedCell(CellStore& store, std::string_view name, TData initial = {});

    void rebind(std::string_view name);

    TData read() const { return *cell_; }
    void write(TData value) { *cell_ = std::move(value); }

    // Convenience readers: the empty text, 0 or an empty list for NULL.
    std::string text() const { return cell_->toText(); }
    // The live list the cell refers to; an empty list when it holds none.
    const StringList& list() const;

private:
    CellStore& store_;
    TData* cell_;
};

} // namespace quillet
