#include "items/StringTableLoader.h"

#include "core/Lines.h"
#include "core/Paths.h"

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
    if (const auto bytes = readFile(gamePath_.text() + relativePath_))
        lines_ = splitLines(*bytes);
}

} // namespace quillet
