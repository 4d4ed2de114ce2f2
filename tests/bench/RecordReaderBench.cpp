// One record read of the first item of each category on the real game's
// files: one profile read per key, the file read anew each time.

#include "items/GameModel.h"
#include "items/RecordReader.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace quillet;

void BM_RecordRead(benchmark::State& state)
{
    const auto category = static_cast<Category>(state.range(0));
    state.SetLabel(categoryInfo(category).cliName);
    CellStore cells;
    NamedCell(cells, "gamepath").write(test::corpusGame().string() + "/");
    GameModel model(cells);
    model.runStart();
    RecordReader reader(cells, category);
    std::size_t values = 0;
    reader.onValue = [&values](const TData&) { ++values; };
    for (auto _ : state)
        reader.readItem(0);
    benchmark::DoNotOptimize(values);
}
BENCHMARK(BM_RecordRead)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

} // namespace
