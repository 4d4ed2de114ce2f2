// quillet-cli: the editor's model without any window, for scripts and checks.

#include "cli/Commands.h"
#include "cli/Console.h"

#include <iostream>

namespace
{

using namespace quillet::cli;

// One line of the command table: `name` is compared with the first argument, `usage` is printed by
// the help, and `run` gets the arguments after the name and returns the exit code of the program.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const Options&, const Arguments&);
};

// Both the help and the lookup in main walk this table, so an entry makes a command callable and
// listed at once. printHelp puts two blanks before the first line of a usage text only; the
// further lines carry their own indentation.
const Command kCommands[] = {
    { "ltx",
        "ltx get FILE SECTION KEY          print a value, raw bytes\n"
        "  ltx getint FILE SECTION KEY DEFAULT print a value read as an integer\n"
        "  ltx set FILE SECTION KEY VALUE      write a value (exit 1 when refused or failed)\n"
        "  ltx sections FILE                   print the section names, one a line",
        runLtx },
    { "lists", "lists                               print every list and text of the start (and the game) as JSON",
        runLists },
    { "record",
        "record CATEGORY INDEX               print what the item's page shows, as JSON [channel, value] pairs",
        runRecord },
    { "save",
        "save CATEGORY INDEX E=TEXT ...      write the texts under their edit indexes, then print the record",
        runSave },
    { "keys", "keys CATEGORY INDEX                 print every key of the item with its value and origin, as JSON",
        runKeys },
    { "table", "table CATEGORY                      print the summary table of every item as CSV", runTable },
    { "problems",
        "problems                            print what the game would stop on: duplicate sections, missing\n"
        "                                      includes, include cycles, parents not loaded first",
        runProblems },
    { "effective",
        "effective CATEGORY INDEX            print every channel as JSON [channel, value, section, file]:\n"
        "                                      the value the game reads and the section and file it comes from",
        runEffective },
    { "changes",
        "changes                             print every key whose value differs from the backup of its file,\n"
        "                                      as JSON [{\"file\", \"section\", \"key\", \"old\", \"new\"}]",
        runChanges },
    { "revert", "revert FILE SECTION KEY             put the backup's line of the key back into the file",
        runRevert },
    { "icon", "icon CATEGORY INDEX OUT.png         write the item's icon as its page shows it, as PNG", runIcon },
    { "fullicon",
        "fullicon INDEX OUT.png              write the outfit's full figure as its window shows it, as PNG",
        runFullIcon },
};

void printHelp()
{
    std::cout << "usage: quillet-cli [--game DIR] COMMAND ...\n"
                 "FILE is a path as the editor forms it; backslashes are allowed.\n"
                 "CATEGORY is artefact, outfit, ammo, slot1 or slot2.\n"
                 "commands:\n";
    for (const auto& command : kCommands)
        std::cout << "  " << command.usage << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before anything is printed, and the loop below may already print the help or an
    // error.
    useUntranslatedOutput();
    Options options;
    Arguments arguments;
    const std::vector<std::string> given = utf8Arguments(argc, argv);
    for (std::size_t i = 0; i < given.size(); ++i) {
        // Help is recognised after a command too: "record --help" prints it and runs nothing. Only
        // directly after an accepted --game is the word taken as the folder.
        if (given[i] == "--help" || given[i] == "-h") {
            printHelp();
            return 0;
        }
        // Counts only before the command; after it, --game is passed on like any other argument.
        // Without a folder behind it, it falls through to the else branch and is then looked up as
        // a command name. When given twice, the last folder holds.
        if (given[i] == "--game" && arguments.empty() && i + 1 < given.size()) {
            char32_t unmappable = 0;
            // The increment consumes the folder, so the loop does not take it for the command, and
            // given[i] in the message below is the folder itself.
            options.game = gamePathArgument(given[++i], &unmappable);
            if (!options.game) {
                std::cerr << "quillet-cli: --game " << given[i]
                          << ": a game folder must be named in Windows-1251, "
                          << "which has no character " << codePoint(unmappable) << '\n';
                return 2;
            }
        } else {
            arguments.push_back(given[i]);
        }
    }
    // The same text as --help, but exit code 2, so that a script notices the missing command.
    if (arguments.empty()) {
        printHelp();
        return 2;
    }
    // The name is cut off before the call: "record ammo 3" reaches runRecord as "ammo" and "3",
    // which is why the commands count their arguments without it.
    for (const auto& command : kCommands)
        if (arguments[0] == command.name)
            return command.run(options, Arguments(arguments.begin() + 1, arguments.end()));
    std::cerr << "quillet-cli: unknown command " << arguments[0] << " (see --help)\n";
    return 2;
}
