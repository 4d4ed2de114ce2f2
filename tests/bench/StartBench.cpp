// The model's start (item lists, weapon scan, names) as a new user meets it,
// with nothing read yet, against the floor of reading the same files once
// (open, fstat, read, close), interleaved in one process, on the real game,
// on Call of Pripyat's whole tree and on the game with ten times the items;
// and the game with ten or a hundred times the items against the same game
// once. The figures are the counters: ratios of the median processor times.

#include "Measure.h"
#include "ScaledGame.h"

#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "items/GameModel.h"
#include "items/RecordReader.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace
{

using namespace quillet;
using test::median;
using test::readOnce;
using test::secondsOf;
namespace fs = std::filesystem;

// The games the benchmarks generate, made once per run.
const fs::path& scaledGame(int times)
{
    static std::map<int, test::TempFolder> games;
    auto [found, added] = games.try_emplace(times);
    if (added)
        test::writeScaledGame(test::corpusGame(), found->second.path(), times);
    return found->second.path();
}

std::string gamePath(const fs::path& folder)
{
    return folder.string() + "/";
}

void coldStart(const std::string& game)
{
    fileCache::clear();
    CellStore cells;
    NamedCell(cells, "gamepath").write(game);
    GameModel model(cells);
    model.runStart();
}

// What the start reads: the files whose versions it left in the cache.
std::vector<std::string> filesOfStart(const std::string& game)
{
    coldStart(game);
    auto files = fileCache::heldFiles();
    std::sort(files.begin(), files.end());
    return files;
}

void startAgainstFloor(benchmark::State& state, const fs::path& folder)
{
    const std::string game = gamePath(folder);
    const auto files = filesOfStart(game);
    std::vector<double> floor, start;
    std::size_t bytes = 0;
    for (auto _ : state) {
        floor.push_back(secondsOf([&] { bytes = readOnce(files); }));
        start.push_back(secondsOf([&] { coldStart(game); }));
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
    state.counters["floor_us"] = median(floor) * 1e6;
    state.counters["start_us"] = median(start) * 1e6;
    state.counters["start/floor"] = median(start) / median(floor);
}

void BM_StartAgainstFloor_SoC(benchmark::State& state)
{
    startAgainstFloor(state, test::corpusGame());
}
BENCHMARK(BM_StartAgainstFloor_SoC)->Unit(benchmark::kMillisecond);

void BM_StartAgainstFloor_SoC10x(benchmark::State& state)
{
    startAgainstFloor(state, scaledGame(10));
}
BENCHMARK(BM_StartAgainstFloor_SoC10x)->Unit(benchmark::kMillisecond);

// Call of Pripyat: the whole configuration tree that system.ltx loads, as big
// as a large mod's.
void BM_StartAgainstFloor_CoP(benchmark::State& state)
{
    startAgainstFloor(state, test::corpusGame("cop"));
}
BENCHMARK(BM_StartAgainstFloor_CoP)->Unit(benchmark::kMillisecond);

// The same game at 1× (an aged copy, as the scaled one is) and at 10× or
// 100×, started in turn.
void startScaledAgainst1x(benchmark::State& state, int times)
{
    const std::string once = gamePath(scaledGame(1));
    const std::string scaled = gamePath(scaledGame(times));
    const auto onceFiles = filesOfStart(once);
    const auto scaledFiles = filesOfStart(scaled);
    std::vector<double> startOnce, startScaled, floorOnce, floorScaled;
    for (auto _ : state) {
        startOnce.push_back(secondsOf([&] { coldStart(once); }));
        startScaled.push_back(secondsOf([&] { coldStart(scaled); }));
        floorOnce.push_back(secondsOf([&] { readOnce(onceFiles); }));
        floorScaled.push_back(secondsOf([&] { readOnce(scaledFiles); }));
    }
    const std::string label = std::to_string(times) + "x/1x";
    state.counters["start_" + label] = median(startScaled) / median(startOnce);
    state.counters["floor_" + label] = median(floorScaled) / median(floorOnce);
}

void BM_Start10xAgainst1x(benchmark::State& state)
{
    startScaledAgainst1x(state, 10);
}
BENCHMARK(BM_Start10xAgainst1x)->Unit(benchmark::kMillisecond);

void BM_Start100xAgainst1x(benchmark::State& state)
{
    startScaledAgainst1x(state, 100);
}
BENCHMARK(BM_Start100xAgainst1x)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
