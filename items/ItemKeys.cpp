/*
 * Looks up one item's section in the view of the current game and returns its effective keys, or
 * writes one key back. The index is resolved through the category's section list, and the file and
 * section found by read are what save later writes to, so an ItemKeys must come from read before
 * it is saved.
 */
#include "items/ItemKeys.h"

#include "core/GameView.h"
#include "core/Lines.h"
#include "core/Profile.h"
#include "items/GameDescriptor.h"
#include "items/RecordReaderLayout.h"

namespace quillet
{

ItemKeyReader::ItemKeyReader(CellStore& cells, Category category)
    : category_(category)
    , gamePath_(cells, "gamepath")
    , game_(cells, "game")
    , sections_(cells, recordReaderLayout(category).sectionListCell)
    , backups_(cells)
{
}

namespace
{

std::optional<ItemKeys> keysIn(const GameView& view, const std::string& sectionName)
{
    const GameSection* section = view.section(sectionName);
    if (!section)
        return std::nullopt;
    ItemKeys item { std::string(section->name), std::string(section->file), {} };
    // A key is inherited when the section that supplied its value is not the item's own. The
    // strings are copied, so the result can outlive the view.
    for (const auto& [folded, value] : effectiveValues(*section))
        item.keys.push_back({ std::string(value->key), shownValue(*value), std::string(value->section),
            std::string(value->file), value->section != section->name });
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
    // and a mod whose system.ltx misses them has them read after it.
    return keysIn(*currentGameView(currentGame(game_).layout(), gamePath_.text()), sections[index]);
}

KeySave ItemKeyReader::save(const ItemKeys& item, std::string_view key, std::string_view value)
{
    // These characters have a meaning of their own in LTX lines: "a=b" would split at the wrong
    // place, and "[a]" would look like a section header.
    const bool keyUsable = !key.empty() && key.find_first_of("=[];\r\n") == std::string_view::npos
        && key.find("//") == std::string_view::npos;
    if (!keyUsable || holdsCommentMark(value) || value.find_first_of("\r\n") != std::string_view::npos)
        return KeySave::Refused;
    // Refusals return earlier, so a backup is only requested when a write follows, and it has to
    // come before the file changes.
    backups_.beforeWrite(item.file);
    return profile::writeText(item.file, item.section, key, " " + std::string(value)) ? KeySave::Saved
                                                                                      : KeySave::Failed;
}

} // namespace quillet
