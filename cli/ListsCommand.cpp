// quillet-cli lists: runs the model part of the start and prints every text
// and list it published, as one JSON object in UTF-8.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "cli/Json.h"
#include "core/Cp1251.h"
#include "core/NamedCells.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "items/GameModel.h"

#include <filesystem>
#include <iostream>

namespace quillet::cli
{

namespace
{

std::string jsonValue(const TData& value)
{
    if (value.tag() == Tag::String)
        return jsonString(cp1251ToUtf8(value.toText()));
    std::string array = "[";
    for (const auto& entry : *value.list()) {
        if (array.size() > 1)
            array += ", ";
        array += jsonString(cp1251ToUtf8(entry));
    }
    return array + "]";
}

} // namespace

int runLists(const Options& options, const Arguments& arguments)
{
    if (!arguments.empty()) {
        std::cerr << "quillet-cli: usage: lists (see --help)\n";
        return 2;
    }
    CellStore cells;
    NamedCell(cells, "gamepath").write(gameFolder(options));
    GameModel model(cells);
    runStart(cells, model);

    const char* separator = "{\n  ";
    cells.forEach([&](std::string_view name, const TData& value) {
        if (value.tag() != Tag::String && !(value.tag() == Tag::Array && value.list()))
            return;
        std::cout << separator << jsonString(name) << ": " << jsonValue(value);
        separator = ",\n  ";
    });
    // gamepath is always printed, so the object is never empty.
    std::cout << "\n}\n";
    return 0;
}

} // namespace quillet::cli
