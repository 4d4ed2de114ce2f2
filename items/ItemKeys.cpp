#include "items/ItemKeys.h"

#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/GameDescriptor.h"
#include "items/RecordReaderLayout.h"
#include "items/SectionTree.h"

namespace quillet
{

namespace
{

// The file every item of the category hangs from: weapons.ltx for the
// weapons and the ammunition, the category's own file otherwise.
const char* treeRootCell(Category category)
{
    return category == Category::Slot1 || category == Category::Slot2 ? "weapons.ltx"
                                                                      : recordReaderLayout(category).fileCell;
}

} // namespace

ItemKeyReader::ItemKeyReader(CellStore& cells, Category category)
    : category_(category)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , sections_(cells, recordReaderLayout(category).sectionListCell)
    , file_(cells, treeRootCell(category))
    , backups_(cells)
{
}

namespace
{

std::optional<ItemKeys> keysIn(const std::string& rootFile, const std::string& section)
{
    const SectionTree tree(rootFile);
    const TreeSection* own = tree.find(section);
    if (!own)
        return std::nullopt;
    ItemKeys item { own->name, own->file, {} };
    for (auto& [name, value] : tree.effectiveKeys(*own))
        item.keys.push_back({ name, value.value, value.origin->name, value.origin->file, value.origin != own });
    return item;
}

} // namespace

std::optional<ItemKeys> ItemKeyReader::read(int index) const
{
    const StringList& sections = sections_.list();
    if (index < 0 || static_cast<std::size_t>(index) >= sections.size())
        return std::nullopt;
    // The game loads its whole configuration from system.ltx: parents may
    // live anywhere in it. A folder without one has only the item's files,
    // and a mod whose system.ltx misses them is read from them too.
    const std::string system = configFile(gamePath_.text(), currentGame(game_), "system.ltx");
    if (isFile(system))
        if (auto item = keysIn(system, sections[index]))
            return item;
    return keysIn(file_.text(), sections[index]);
}

KeySave ItemKeyReader::save(const ItemKeys& item, std::string_view key, std::string_view value)
{
    const bool keyUsable = !key.empty() && key.find_first_of("=[];\r\n") == std::string_view::npos
        && key.find("//") == std::string_view::npos;
    if (!keyUsable || holdsCommentMark(value) || value.find_first_of("\r\n") != std::string_view::npos)
        return KeySave::Refused;
    backups_.beforeWrite(item.file);
    return profile::writeText(item.file, item.section, key, " " + std::string(value)) ? KeySave::Saved
                                                                                      : KeySave::Failed;
}

} // namespace quillet
