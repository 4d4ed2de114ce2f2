// quillet-cli problems and effective: the game's configuration as the game
// loads it, and where each value an item page shows comes from.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "cli/Json.h"
#include "core/Cp1251.h"
#include "core/GameView.h"
#include "items/GameDescriptor.h"
#include "items/KeyLists.h"
#include "items/RecordReaderLayout.h"

#include <algorithm>
#include <iostream>

namespace quillet::cli
{

int runProblems(const Options& options, const Arguments& arguments)
{
    if (!arguments.empty()) {
        std::cerr << "quillet-cli: usage: problems (see --help)\n";
        return 2;
    }
    for (const GameProblem& problem : gameViewOf(options)->problems())
        std::cout << cp1251ToUtf8(describeProblem(problem)) << '\n';
    return 0;
}

int runEffective(const Options& options, const Arguments& arguments)
{
    const auto category = arguments.size() == 2 ? categoryByCliName(arguments[0]) : std::nullopt;
    const std::string& index = arguments.size() == 2 ? arguments[1] : std::string();
    if (!category || index.empty() || index.size() > 6
        || !std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::cerr << "quillet-cli: usage: effective artefact|outfit|ammo|slot1|slot2 INDEX (see --help)\n";
        return 2;
    }
    StartedGame game(options);
    const RecordReaderLayout& layout = recordReaderLayout(*category);
    const StringList& sections = NamedCell(game.cells, layout.sectionListCell).list();
    const std::size_t item = std::stoul(index);
    if (item >= sections.size()) {
        std::cerr << "quillet-cli: there is no item " << index << '\n';
        return 1;
    }
    const GameDescriptor& gameRead = currentGame(NamedCell(game.cells, "game"));
    const auto shared = currentGameView(gameRead.layout(), gameFolder(options));
    const GameView& view = *shared;
    // The key this game reads for a line of the key list; none for a key it
    // does not read, whose channel the page leaves empty.
    auto valueOf = [&](const std::string& section, const std::string& key) -> const GameValue* {
        const std::string_view gameKey = gameRead.key(key);
        return gameKey.empty() || section.empty() ? nullptr : view.value(section, gameKey);
    };

    std::string json;
    auto print = [&](std::size_t channel, const GameValue* value) {
        json += json.empty() ? "[\n  [" : ",\n  [";
        json += std::to_string(channel) + ", " + jsonString(cp1251ToUtf8(value ? shownValue(*value) : ""));
        json += ", " + jsonString(cp1251ToUtf8(value ? value->section : ""));
        json += ", " + jsonString(cp1251ToUtf8(value ? value->file : "")) + "]";
    };
    // The channels of the record reader: outfits and artefacts name their
    // immunity section in the last main key and read it in a second pass.
    const auto& mainKeys = keyList(layout.mainKeys);
    std::string immunitySection;
    for (std::size_t line = 0; line < mainKeys.size(); ++line) {
        const GameValue* value = valueOf(sections[item], mainKeys[line].key);
        if (layout.immunityEdits && line + 1 == mainKeys.size())
            immunitySection = value ? shownValue(*value) : std::string();
        else
            print(line, value);
    }
    if (layout.immunityEdits) {
        const auto& immunityKeys = keyList(KeyListName::Immunity);
        for (std::size_t line = 0; line < immunityKeys.size(); ++line)
            print(mainKeys.size() - 1 + line, valueOf(immunitySection, immunityKeys[line].key));
    }
    std::cout << json << "\n]\n";
    return 0;
}

} // namespace quillet::cli
