// The model part of the start on the retail game's files: the list builders
// and the weapon scan, the name resolution, and the whole start, against
// reading the bytes of the same files once.

#include "ammo/AmmoListBuilder.h"
#include "artefacts/ArtefactList.h"
#include "core/Paths.h"
#include "items/GameModel.h"
#include "items/NameResolver.h"
#include "items/NameResolverTable.h"
#include "outfits/OutfitList.h"
#include "outfits/OutfitNameResolver.h"
#include "support/TempFolder.h"
#include "weapons/WeaponListScan.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

using namespace quillet;

// The game folder in the form the "gamepath" cell is given here, with a slash at its end.
std::string corpusFolder()
{
    return test::corpusGame().string() + "/";
}

// Fills all lists through one shared cell store. "gamepath" must be written to that store
// beforehand, as both callers do.
void buildLists(CellStore& cells)
{
    SectionListBuilder artefacts(cells, artefactListDescriptor());
    SectionListBuilder outfits(cells, outfitListDescriptor());
    AmmoListBuilder ammunition(cells);
    WeaponListScan weapons(cells);
    artefacts.build();
    outfits.build();
    ammunition.build();
    weapons.scan();
}

// Takes only files directly in the folder, not in its subfolders, and compares the extension
// exactly, dot included.
std::vector<std::string> filesOf(const char* folder, const char* extension)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(test::corpusGame() / folder))
        if (entry.path().extension() == extension)
            files.push_back(entry.path().string());
    return files;
}

// DoNotOptimize keeps the compiler from dropping reads whose result is not used.
void readOnce(benchmark::State& state, const std::vector<std::string>& files)
{
    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize(readFile(file));
}

// The floor for BM_BuildListsAndScanWeapons. The names are gathered before the loop, so walking
// the folders is not timed.
void BM_ReadListFilesOnce(benchmark::State& state)
{
    auto files = filesOf("gamedata/config/weapons", ".ltx");
    for (const auto& file : filesOf("gamedata/config/misc", ".ltx"))
        files.push_back(file);
    readOnce(state, files);
}
BENCHMARK(BM_ReadListFilesOnce);

void BM_BuildListsAndScanWeapons(benchmark::State& state)
{
    for (auto _ : state) {
        // A new store in each round, so the cells hold no lists from the round before; creating it
        // and writing the path are timed too.
        CellStore cells;
        NamedCell(cells, "gamepath").write(corpusFolder());
        buildLists(cells);
    }
}
BENCHMARK(BM_BuildListsAndScanWeapons);

// The floor for BM_ResolveNames: the Russian string tables and the one NPC icon description.
void BM_ReadStringTablesOnce(benchmark::State& state)
{
    auto files = filesOf("gamedata/config/text/rus", ".xml");
    files.push_back((test::corpusGame() / "gamedata/config/ui/ui_icons_npc.xml").string());
    readOnce(state, files);
}
BENCHMARK(BM_ReadStringTablesOnce);

void BM_ResolveNames(benchmark::State& state)
{
    CellStore cells;
    NamedCell(cells, "gamepath").write(corpusFolder());
    // The lists are built once, outside the timing. Each round then resolves names in this same
    // store, and constructing the five resolvers is part of the measured time.
    buildLists(cells);
    for (auto _ : state) {
        NameResolver artefacts(cells, artefactNameDescriptor());
        OutfitNameResolver outfits(cells);
        NameResolver ammunition(cells, ammoNameDescriptor());
        NameResolver slot1(cells, slot1NameDescriptor());
        NameResolver slot2(cells, slot2NameDescriptor());
        artefacts.resolve();
        outfits.resolve();
        ammunition.resolve();
        slot1.resolve();
        slot2.resolve();
    }
}
BENCHMARK(BM_ResolveNames);

// Store and model are both new in each round, so their construction and destruction count along
// with runStart.
void BM_WholeModelStart(benchmark::State& state)
{
    for (auto _ : state) {
        CellStore cells;
        NamedCell(cells, "gamepath").write(corpusFolder());
        GameModel model(cells);
        model.runStart();
    }
}
BENCHMARK(BM_WholeModelStart);

} // namespace
