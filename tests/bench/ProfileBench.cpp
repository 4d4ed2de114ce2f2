// One profile read of the real weapons.ltx, against reading its bytes alone.

#include "core/Paths.h"
#include "core/Profile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace quillet;

std::string corpusWeapons()
{
    return (test::corpusGame() / "gamedata/config/weapons/weapons.ltx").string();
}

void BM_ReadFileBytes(benchmark::State& state)
{
    const std::string file = corpusWeapons();
    for (auto _ : state)
        benchmark::DoNotOptimize(readFile(file));
}
BENCHMARK(BM_ReadFileBytes);

void BM_ProfileReadText(benchmark::State& state)
{
    const std::string file = corpusWeapons();
    // A key of the last ammunition section: the whole file is scanned.
    const auto sections = profile::listSections(file);
    const std::string section = sections.back();
    for (auto _ : state)
        benchmark::DoNotOptimize(profile::readText(file, section, "inv_weight"));
}
BENCHMARK(BM_ProfileReadText);

void BM_ProfileWriteText(benchmark::State& state)
{
    test::TempFolder folder;
    const std::string file = folder.file("weapons.ltx");
    test::writeBytes(file, test::readBytes(corpusWeapons()));
    const std::string section = profile::listSections(file).back();
    int value = 0;
    for (auto _ : state)
        profile::writeText(file, section, "cost", " " + std::to_string(++value));
}
BENCHMARK(BM_ProfileWriteText);

} // namespace
