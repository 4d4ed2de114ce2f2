// Cleaning an include line padded with blanks, at two lengths: linear work
// takes ten times as long for ten times the blanks (quadratic would be 100).

#include "weapons/WeaponFileRules.h"

#include <benchmark/benchmark.h>

namespace
{

void BM_IncludeLinePaddedWithBlanks(benchmark::State& state)
{
    const std::string padding(static_cast<std::size_t>(state.range(0)), ' ');
    const std::string line = "#include" + padding + "\"w_ak74.ltx\"" + padding;
    for (auto _ : state)
        benchmark::DoNotOptimize(quillet::includeFileName(line));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IncludeLinePaddedWithBlanks)->Arg(100'000)->Arg(1'000'000)->Complexity();

} // namespace
