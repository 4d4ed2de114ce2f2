// quillet-cli table: a category's summary table as "Вставить все" fills it,
// as CSV in UTF-8.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "core/Cp1251.h"
#include "core/FileCache.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "items/RecordReader.h"
#include "items/TableExport.h"
#include "items/TableRow.h"

#include <iostream>
#include <map>

namespace quillet::cli
{

namespace
{

void printCsvRecord(const std::vector<std::string>& cp1251Cells)
{
    TableRecord utf8Cells;
    for (const std::string& cell : cp1251Cells)
        utf8Cells.push_back(cp1251ToUtf8(cell));
    std::cout << delimitedText({ utf8Cells }, ',', "\r\n");
}

// The captions of the table file's column definitions; none when the program
// has no table file for the category.
std::vector<std::string> captions(const CategoryInfo& info)
{
    std::vector<std::string> result;
    const auto text = readFile(executableFolder() + info.tableFile);
    const auto lines = splitLines(text.value_or(""));
    if (!lines.empty())
        for (const auto& column : parseColumnDefinitions(lines.front()))
            result.push_back(column.caption);
    return result;
}

} // namespace

int runTable(const Options& options, const Arguments& arguments)
{
    const auto category = arguments.size() == 1 ? categoryByCliName(arguments[0]) : std::nullopt;
    if (!category) {
        std::cerr << "quillet-cli: usage: table artefact|outfit|ammo|slot1|slot2 (see --help)\n";
        return 2;
    }
    const CategoryInfo& info = categoryInfo(*category);
    StartedGame game(options);
    RecordReader reader(game.cells, *category);
    std::map<int, std::string> channelValues;
    reader.onValue
        = [&channelValues](const TData& value) { channelValues[value.toInteger()] = value.rest().toText(); };

    printCsvRecord(captions(info));
    const StringList& names = NamedCell(game.cells, info.namesCell).list();
    const std::size_t itemCount
        = NamedCell(game.cells, recordReaderLayout(*category).sectionListCell).list().size();
    // One table: every row read from the same version of each file.
    const ReadBatch batch;
    for (std::size_t i = 0; i < itemCount; ++i) {
        channelValues.clear();
        reader.readItem(static_cast<std::int32_t>(i));
        std::vector<std::string> parameters = { i < names.size() ? names[i] : std::string() };
        for (const DataPoint& point : info.dataPoints)
            parameters.push_back(channelValues[point.channel]);
        printCsvRecord(formatRowCells(info.rowFormat, parameters));
    }
    return 0;
}

} // namespace quillet::cli
