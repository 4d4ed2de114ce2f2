// quillet-cli record and save: what an item page shows of an item, and what
// its "Сохранить" does.

#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/Game.h"
#include "cli/Json.h"
#include "cli/WriteReport.h"
#include "core/Cp1251.h"
#include "core/Lines.h"
#include "core/Profile.h"
#include "items/GameDescriptor.h"
#include "items/RecordReader.h"
#include "items/RecordReaderLayout.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace quillet::cli
{

namespace
{

using ChannelValues = std::map<int, std::string>;

// Reads the item after whatever edits are queued and prints every (channel,
// value) as JSON. An index that names no item reads and writes nothing; that
// is an error, so that a script never takes a discarded save for a done one.
std::optional<ChannelValues> readAndPrint(RecordReader& reader, const std::string& index)
{
    ChannelValues values;
    std::string json;
    reader.onValue = [&](const TData& value) {
        values[value.toInteger()] = value.rest().toText();
        json += json.empty() ? "[\n  [" : ",\n  [";
        json += std::to_string(value.toInteger()) + ", " + jsonString(cp1251ToUtf8(value.rest().toText())) + "]";
    };
    // Passed as text: the reader takes a text of digits as an index.
    reader.readItem(TData(index));
    std::cout << (json.empty() ? "[]" : json + "\n]") << '\n';
    if (!json.empty())
        return values;
    std::cerr << "quillet-cli: there is no item " << index << ", nothing was read or written\n";
    return std::nullopt;
}

// The game trims every byte up to the blank from both ends of a value.
std::string_view gameTrimmed(std::string_view value)
{
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= ' ')
        value.remove_prefix(1);
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= ' ')
        value.remove_suffix(1);
    return value;
}

// The reader does not report failed writes (a read-only file, an item whose
// immunity section is not its own); the value read back tells.
bool everyEditStored(Category category, const std::map<int, std::string>& edits, const ChannelValues& values)
{
    bool stored = true;
    for (const DataPoint& point : categoryInfo(category).dataPoints) {
        const auto edit = edits.find(point.editIndex);
        if (edit == edits.end() || edit->second.empty() || edit->second == kNotEdited)
            continue;
        const auto value = values.find(point.channel);
        const std::string held = value == values.end() ? std::string() : value->second;
        // The reader writes one blank before the text; compare with what a
        // read of such a line gives, so a quoted value counts as stored. The
        // blanks that stood before an old comment stay on the line, and the
        // page's cleaning can leave one of them on the value; the game trims
        // them all, so they do not make the file differ.
        if (gameTrimmed(held) != gameTrimmed(cleanValue(profile::valueAsRead(" " + edit->second)))) {
            std::cerr << "quillet-cli: edit " << point.editIndex << " was not stored; the file holds \""
                      << cp1251ToUtf8(held) << "\"\n";
            stored = false;
        }
    }
    return stored;
}

// An item that names no immunity section has nowhere to keep its immunity
// edits, and the reader writes none: each is reported and taken out of the
// edits to check. True when there was any.
bool takeEditsWithoutSection(
    const RecordReaderLayout& layout, const RecordReader& reader, std::map<int, std::string>& edits)
{
    if (!layout.immunityEdits || !reader.immunitySection().empty())
        return false;
    bool taken = false;
    for (auto edit = edits.begin(); edit != edits.end();) {
        if (!layout.immunityEdits->contains(edit->first) || edit->second.empty()) {
            ++edit;
            continue;
        }
        std::cerr << "quillet-cli: edit " << edit->first << " was not stored: the item names no immunity section ("
                  << keyList(layout.mainKeys).back().key << ")\n";
        edit = edits.erase(edit);
        taken = true;
    }
    return taken;
}

// An edit of a key the detected game does not read (or reads only in another
// game) would be dropped by the reader without a sign: it is refused whole.
bool editsTheGameReads(
    const RecordReaderLayout& layout, const GameDescriptor& game, const std::map<int, std::string>& edits)
{
    for (const KeyLine& line : keyList(layout.mainKeys)) {
        if (!line.pendingPosition || !edits.count(static_cast<int>(*line.pendingPosition))
            || !game.key(line.key).empty())
            continue;
        const KeyDifference* difference = game.keyDifference(line.key);
        std::cerr << "quillet-cli: edit " << *line.pendingPosition << ": this game (" << game.id
                  << ") does not read " << line.key;
        if (difference && difference->whyNotRead)
            std::cerr << " (" << difference->whyNotRead << ")";
        std::cerr << "; nothing was written\n";
        return false;
    }
    return true;
}

std::optional<Category> categoryArgument(const Arguments& arguments)
{
    return arguments.size() >= 2 ? categoryByCliName(arguments[0]) : std::nullopt;
}

bool isEditIndex(std::string_view text)
{
    return !text.empty() && text.size() < 4
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

int runRecord(const Options& options, const Arguments& arguments)
{
    const auto category = categoryArgument(arguments);
    if (!category || arguments.size() != 2) {
        std::cerr << "quillet-cli: usage: record artefact|outfit|ammo|slot1|slot2 INDEX (see --help)\n";
        return 2;
    }
    StartedGame game(options);
    RecordReader reader(game.cells, *category);
    return readAndPrint(reader, arguments[1]) ? 0 : 1;
}

int runSave(const Options& options, const Arguments& arguments)
{
    const auto category = categoryArgument(arguments);
    if (!category) {
        std::cerr << "quillet-cli: usage: save artefact|outfit|ammo|slot1|slot2 INDEX E=TEXT ... (see --help)\n";
        return 2;
    }
    const RecordReaderLayout& layout = recordReaderLayout(*category);
    std::vector<int> accepted;
    for (int e = layout.mainEdits.first; e <= layout.mainEdits.last; ++e)
        accepted.push_back(e);
    if (layout.immunityEdits)
        for (int e = layout.immunityEdits->first; e <= layout.immunityEdits->last; ++e)
            accepted.push_back(e);

    std::map<int, std::string> edits;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string index = argument.substr(0, equals);
        if (equals == std::string::npos || !isEditIndex(index)
            || std::find(accepted.begin(), accepted.end(), std::stoi(index)) == accepted.end()) {
            std::cerr << "quillet-cli: " << argument << ": expected E=TEXT with an edit index from "
                      << accepted.front() << " to " << accepted.back() << '\n';
            return 2;
        }
        char32_t unmappable = 0;
        const auto text = utf8ToCp1251(std::string_view(argument).substr(equals + 1), &unmappable);
        if (!text) {
            std::cerr << "quillet-cli: " << argument << ": Windows-1251 has no character " << codePoint(unmappable)
                      << "; nothing was written\n";
            return 1;
        }
        if (holdsCommentMark(*text)) {
            std::cerr << "quillet-cli: " << argument
                      << ": \";\" and \"//\" start a comment in the game's files; nothing was written\n";
            return 1;
        }
        edits[std::stoi(index)] = *text;
    }

    StartedGame game(options);
    if (!editsTheGameReads(layout, currentGame(NamedCell(game.cells, "game")), edits))
        return 1;
    RecordReader reader(game.cells, *category);
    // As the page's save: one text per accepted edit index, ascending; an
    // empty text leaves that parameter as it is.
    for (int e : accepted) {
        const auto edit = edits.find(e);
        reader.queueEdit(TData::chain(e, edit == edits.end() ? std::string() : edit->second));
    }
    // Each file the save wrote into reports on its own.
    bool written = true;
    reader.onSaved = [&](const std::string& file, const WriteResult& result) {
        if (result)
            return;
        std::cerr << "quillet-cli: nothing was written into " << file << ": " << describe(result) << '\n';
        written = false;
    };
    const auto values = readAndPrint(reader, arguments[1]);
    if (!values)
        return 1;
    const bool noneWithoutSection = !takeEditsWithoutSection(layout, reader, edits);
    const bool restStored = everyEditStored(*category, edits, *values);
    return noneWithoutSection && restStored && written ? 0 : 1;
}

} // namespace quillet::cli
