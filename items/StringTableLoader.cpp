#include "items/StringTableLoader.h"

#include "items/GameDescriptor.h"
#include "items/StringTableFiles.h"
#include "items/XmlEntities.h"
#include "items/XmlIncludes.h"

#include <unordered_set>
#include <utility>

namespace quillet
{

namespace
{

// Whether a table's version includes others, found once per version.
struct IncludesOthers {
    explicit IncludesOthers(std::string_view bytes)
        : holds(holdsXmlInclude(bytes))
    {
    }
    bool holds;
};

} // namespace

StringTableLoader::StringTableLoader(CellStore& cells, std::string tableFile)
    : gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , tableFile_(std::move(tableFile))
{
}

void StringTableLoader::load()
{
    std::vector<Table> tables;
    for (const std::string& file : stringTableFiles(gamePath_.text(), currentGame(game_), tableFile_)) {
        FileVersionRef version = fileCache::get(file);
        if (!version)
            continue;
        std::shared_ptr<const StringLookup> spliced;
        if (version->as<IncludesOthers>().holds)
            spliced = std::make_shared<const StringLookup>(spliceXmlIncludes(version->bytes(), file));
        const StringLookup* lookup = spliced.get();
        tables.push_back({ std::move(version), std::move(spliced), lookup });
    }
    if (!tables.empty())
        tables_ = std::move(tables);
}

const StringLookup& StringTableLoader::Table::index() const
{
    if (!lookup)
        lookup = &version->as<StringLookup>();
    return *lookup;
}

std::optional<std::string> StringTableLoader::find(std::string_view id) const
{
    // Hashed once for all the tables: the later games have dozens.
    const std::uint64_t idHash = StringLookup::hashOf(id);
    for (const Table& table : tables_)
        if (auto text = table.index().find(id, idHash)) {
            // Most texts hold no entity: the text found is the text decoded,
            // with no second copy of it.
            if (text->find('&') == std::string::npos)
                return text;
            return decodeXmlEntities(*text);
        }
    return std::nullopt;
}

std::size_t StringTableLoader::idCount() const
{
    std::unordered_set<std::string_view> ids;
    for (const Table& table : tables_)
        for (const std::string_view id : table.index().ids())
            ids.insert(id);
    return ids.size();
}

} // namespace quillet
