#pragma once
// Every key of an item, as the game sees it: the keys of the item's own
// section and every key it inherits, each with its effective value and the
// section and file that give it. The "Все параметры…" window and
// `quillet-cli keys` show them; a value typed for any of them is written into
// the item's own section, in the file that defines it, as the page's save
// writes, so the item then overrides what it inherited.

#include "core/GameFileBackups.h"
#include "core/NamedCells.h"
#include "items/Categories.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

struct ItemKey {
    std::string name;
    std::string value;
    std::string section; // where the value comes from: the item's own section or an ancestor
    std::string file;
    bool inherited; // not the item's own section
};

struct ItemKeys {
    std::string section; // the item's own section
    std::string file; // the file that defines it
    std::vector<ItemKey> keys; // in the order of their names, letter case ignored
};

enum class KeySave { Saved, Refused, Failed };

class ItemKeyReader
{
public:
    // Reads the cells of the start (section lists, file paths, `game`).
    ItemKeyReader(CellStore& cells, Category category);

    // The keys of the item at this index of the category's list; nothing for
    // an index that names no item or a section no file defines.
    std::optional<ItemKeys> read(int index) const;

    // Writes the key with the value (Windows-1251) into the item's own
    // section: Refused (nothing written) for a value the game would not read
    // back whole (";", "//", a line break) or a key name that cannot be one.
    KeySave save(const ItemKeys& item, std::string_view key, std::string_view value);

private:
    Category category_;
    NamedCell gamePath_;
    NamedCell game_;
    NamedCell sections_;
    GameFileBackups backups_;
};

} // namespace quillet
