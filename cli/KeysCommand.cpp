// quillet-cli keys: every key of an item with its effective value and where
// it comes from, as the "Все параметры…" window shows them.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "cli/Json.h"
#include "core/Cp1251.h"
#include "items/ItemKeys.h"

#include <algorithm>
#include <iostream>

namespace quillet::cli
{

namespace
{

// Gives a complete JSON literal with its quotes, not just converted text, so the output code below
// adds none around it.
std::string utf8(std::string_view cp1251)
{
    return jsonString(cp1251ToUtf8(cp1251));
}

} // namespace

int runKeys(const Options& options, const Arguments& arguments)
{
    const auto category = arguments.size() == 2 ? categoryByCliName(arguments[0]) : std::nullopt;
    // The conditional yields a temporary string in both cases, which the reference keeps alive to
    // the end of the function.
    const std::string& index = arguments.size() == 2 ? arguments[1] : std::string();
    // At most six digits keep the number within an int, so the std::stoi below cannot throw; a
    // sign or an empty text is refused here as well.
    const bool digits = !index.empty() && index.size() < 7
        && std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!category || !digits) {
        std::cerr << "quillet-cli: usage: keys artefact|outfit|ammo|slot1|slot2 INDEX (see --help)\n";
        return 2;
    }
    StartedGame game(options);
    const auto item = ItemKeyReader(game.cells, *category).read(std::stoi(index));
    if (!item) {
        std::cerr << "quillet-cli: no item " << index << " in " << arguments[0] << '\n';
        return 1;
    }
    std::cout << "{\n  \"section\": " << utf8(item->section) << ",\n  \"file\": " << utf8(item->file)
              << ",\n  \"keys\": [";
    // The first entry follows a bare line break and the later ones a comma, so no comma trails and
    // an empty list still gives valid JSON.
    const char* separator = "\n    ";
    for (const ItemKey& key : item->keys) {
        std::cout << separator << '[' << utf8(key.name) << ", " << utf8(key.value) << ", " << utf8(key.section)
                  << ", " << utf8(key.file) << ']';
        separator = ",\n    ";
    }
    std::cout << "\n  ]\n}\n";
    return 0;
}

} // namespace quillet::cli
