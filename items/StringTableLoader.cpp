#include "items/StringTableLoader.h"

#include <utility>

namespace quillet
{

StringTableLoader::StringTableLoader(CellStore& cells, std::string relativePath)
    : gamePath_(cells, "gamepath")
    , relativePath_(std::move(relativePath))
{
}

void StringTableLoader::load()
{
    if (auto version = fileCache::get(gamePath_.text() + relativePath_))
        version_ = std::move(version);
}

const StringLookup& StringTableLoader::table() const
{
    static const StringLookup empty { std::string_view() };
    return version_ ? version_->as<StringLookup>() : empty;
}

} // namespace quillet
