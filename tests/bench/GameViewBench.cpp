// The game view of each shared game, built with nothing read yet, against the
// floor of reading the same files once (open, fstat, read, close), in turn in
// one process. The counters say what the view holds (sections, includes, the
// string ids of the tables the game loads) and the ratio of the median thread
// processor times.

#include "Measure.h"

#include "core/FileCache.h"
#include "core/GameView.h"
#include "core/Paths.h"
#include "items/GameDescriptor.h"
#include "items/StringLookup.h"
#include "items/StringTableFiles.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

namespace
{

using namespace quillet;
using test::median;
using test::readOnce;
using test::secondsOf;

// Every id the game's string tables define, each once: the three tables the
// pages name, or what localization.ltx or the text folder gives instead.
std::size_t stringIds(const std::string& game, const GameDescriptor& descriptor)
{
    std::set<std::string, std::less<>> ids;
    for (const char* table : { "text\\rus\\string_table_enc_weapons.xml", "text\\rus\\string_table_enc_zone.xml",
             "text\\rus\\string_table_outfit.xml" })
        for (const std::string& file : stringTableFiles(game, descriptor, table))
            if (const FileVersionRef version = fileCache::get(file))
                for (const std::string_view id : version->as<StringLookup>().ids())
                    ids.emplace(id);
    return ids.size();
}

void viewAgainstFloor(benchmark::State& state, std::string_view gameName, GameId id)
{
    const std::string game = test::corpusGame(gameName).string() + "/";
    const GameLayout layout = gameDescriptor(id).layout();
    std::vector<std::string> files;
    std::size_t sections = 0, includes = 0, bytes = 0;
    {
        fileCache::clear();
        const GameView view(layout, game);
        for (const GameFile& file : view.files())
            files.push_back(nativePath(file.path).string());
        sections = view.sections().size();
        includes = view.includeCount();
        bytes = view.bytesRead();
    }
    std::vector<double> floor, build;
    for (auto _ : state) {
        floor.push_back(secondsOf([&] { benchmark::DoNotOptimize(readOnce(files)); }));
        build.push_back(secondsOf([&] {
            fileCache::clear();
            const GameView view(layout, game);
            benchmark::DoNotOptimize(view.sections().size());
        }));
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["KB"] = static_cast<double>(bytes) / 1024;
    state.counters["sections"] = static_cast<double>(sections);
    state.counters["includes"] = static_cast<double>(includes);
    state.counters["string_ids"] = static_cast<double>(stringIds(game, gameDescriptor(id)));
    state.counters["floor_us"] = median(floor) * 1e6;
    state.counters["view_us"] = median(build) * 1e6;
    state.counters["view/floor"] = median(build) / median(floor);
}

} // namespace

BENCHMARK_CAPTURE(viewAgainstFloor, soc, "soc", GameId::Soc)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(viewAgainstFloor, cs, "cs", GameId::Cs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(viewAgainstFloor, cop, "cop", GameId::Cop)->Unit(benchmark::kMillisecond);
