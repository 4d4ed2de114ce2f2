// quillet-cli changes / revert: what the program changed in the game files
// that have a backup, and the way back for one key.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "cli/Json.h"
#include "cli/WriteReport.h"
#include "core/Cp1251.h"
#include "core/KeyChanges.h"

#include <iostream>

namespace quillet::cli
{

namespace
{

std::string jsonValue(const std::optional<std::string>& cp1251)
{
    return cp1251 ? jsonString(cp1251ToUtf8(*cp1251)) : "null";
}

// Names typed on a terminal are UTF-8; the game's are Windows-1251.
std::string gameText(const std::string& utf8)
{
    return utf8ToCp1251(utf8).value_or(utf8);
}

} // namespace

int runChanges(const Options& options, const Arguments& arguments)
{
    if (!arguments.empty()) {
        std::cerr << "quillet-cli: usage: changes (see --help)\n";
        return 2;
    }
    std::cout << "[";
    const char* separator = "\n";
    const std::string folder = gameFolder(options);
    // Parents in other files give the inherited values, as the game reads them.
    const auto view = gameViewOf(options);
    for (const KeyChange& change : changedKeys(filesWithBackups(folder), view.get())) {
        // The path is the file system's own bytes; the texts are the game's.
        std::cout << separator << "  {\"file\": " << jsonString(change.file)
                  << ", \"section\": " << jsonString(cp1251ToUtf8(change.section))
                  << ", \"key\": " << jsonString(cp1251ToUtf8(change.key))
                  << ", \"old\": " << jsonValue(change.oldValue) << ", \"new\": " << jsonValue(change.newValue)
                  << "}";
        separator = ",\n";
    }
    std::cout << (*separator == ',' ? "\n]\n" : "]\n");
    return 0;
}

int runRevert(const Options&, const Arguments& arguments)
{
    if (arguments.size() != 3) {
        std::cerr << "quillet-cli: usage: revert FILE SECTION KEY (see --help)\n";
        return 2;
    }
    WriteResult write;
    switch (revertKey(arguments[0], gameText(arguments[1]), gameText(arguments[2]), &write)) {
    case RevertFailure::None:
        return 0;
    case RevertFailure::NoBackup:
        std::cerr << "quillet-cli: " << arguments[0] << " has no readable backup\n";
        return 1;
    case RevertFailure::NotChanged:
        std::cerr << "quillet-cli: " << arguments[2] << " in [" << arguments[1]
                  << "] is as in the backup already\n";
        return 1;
    case RevertFailure::WriteFailed:
        break;
    }
    std::cerr << "quillet-cli: could not write " << arguments[0] << ": " << describe(write) << '\n';
    return 1;
}

} // namespace quillet::cli
