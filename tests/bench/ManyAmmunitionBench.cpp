// quillet-cli on a game whose weapons.ltx holds 5000 more ammunition
// sections, as a user runs it: "lists" and "table ammo", each a process of
// its own, against the same commands on the retail game. The figures are
// the medians of the processes' processor times and their ratios.

#include "ChildProcess.h"
#include "Measure.h"
#include "ScaledGame.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace
{

using namespace quillet;
using test::median;
namespace fs = std::filesystem;

test::ChildRun runCli(const test::TempFolder& game, std::vector<std::string> command)
{
    command.insert(command.begin(), { QUILLET_CLI, "--game", game.gamePath() });
    test::ChildRun run = test::runChild(command);
    if (run.exitStatus != 0)
        throw std::runtime_error("quillet-cli " + command[3] + " failed");
    return run;
}

void BM_CliOn5000Ammunition(benchmark::State& state)
{
    test::TempFolder retail, heavy;
    test::writeGameWithManyAmmunition(test::corpusGame(), retail.path(), 0);
    test::writeGameWithManyAmmunition(test::corpusGame(), heavy.path(), 5000);
    std::vector<double> lists, table, retailLists, retailTable;
    std::size_t rows = 0;
    for (auto _ : state) {
        lists.push_back(runCli(heavy, { "lists" }).processorSeconds);
        const test::ChildRun csv = runCli(heavy, { "table", "ammo" });
        table.push_back(csv.processorSeconds);
        rows = static_cast<std::size_t>(std::count(csv.output.begin(), csv.output.end(), '\n')) - 1;
        retailLists.push_back(runCli(retail, { "lists" }).processorSeconds);
        retailTable.push_back(runCli(retail, { "table", "ammo" }).processorSeconds);
    }
    state.counters["weapons_ltx_KB"]
        = static_cast<double>(fs::file_size(heavy.path() / "gamedata/config/weapons/weapons.ltx")) / 1024;
    state.counters["ammo_rows"] = static_cast<double>(rows);
    state.counters["lists_ms"] = median(lists) * 1e3;
    state.counters["table_ms"] = median(table) * 1e3;
    state.counters["lists/retail"] = median(lists) / median(retailLists);
    state.counters["table/retail"] = median(table) / median(retailTable);
}
BENCHMARK(BM_CliOn5000Ammunition)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
