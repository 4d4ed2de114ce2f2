// What the user waits for on an item page with the real game's items:
// selecting an item (read, show, description, icon) on each of the five
// pages, picked again and for the first time, and "Вставить все"; and
// "Вставить все" on a game with 139 artefacts, as a big mod has.

#include "ScaledGame.h"
#include "widgets/ItemPageFixture.h"

#include "core/FileCache.h"
#include "items/widgets/DescriptionsAhead.h"
#include "items/widgets/SummaryTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include <optional>

#include <benchmark/benchmark.h>

namespace
{

using namespace quillet;
using namespace quillet::test;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "quillet_bench";
    static char* argv[] = { name, nullptr };
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

void selectItems(benchmark::State& state, Category category)
{
    ensureApplication();
    OpenPage open(category, corpusGame());
    // The game's files as a user's game has them, changed long ago: a file
    // changed in the last two seconds is read again at every selection.
    ageFiles(open.folders.game.path());
    QListWidget& list = *open.page.itemList();
    int row = 0;
    for (auto _ : state) {
        row = (row + 1) % list.count();
        list.setCurrentRow(row);
    }
    state.counters["items"] = list.count();
}

// Shows the page and lets it use the idle turns after its first paint, as
// a user's page has them before the first click: it lays the descriptions of
// its items out ahead (DescriptionsAhead), and the files read are watched as
// the editor watches them once its pages are built; nothing else.
void showAndLeaveIdle(ItemPage& page)
{
    page.show();
    fileCache::watchHeldFiles();
    QElapsedTimer waited;
    waited.start();
    while (!page.descriptionsAhead()->done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
}

// The same on a page opened afresh for each round through its list: every
// pick shows an item for the first time, as at a user's first look at it,
// on a page left idle after its first paint.
void selectItemsFirstTime(benchmark::State& state, Category category)
{
    ensureApplication();
    std::optional<OpenPage> open;
    int row = 0;
    for (auto _ : state) {
        if (!open || row + 1 == open->page.itemList()->count()) {
            state.PauseTiming();
            open.reset();
            // The dropped page's game copy is gone: drop its files from the
            // cache too, or every round would hold one more game and slow
            // the benchmarks that run after this one.
            fileCache::clear();
            open.emplace(category, corpusGame());
            ageFiles(open->folders.game.path());
            open->select(0);
            showAndLeaveIdle(open->page);
            row = 0;
            state.ResumeTiming();
        }
        open->page.itemList()->setCurrentRow(++row);
    }
}

void insertAll(benchmark::State& state, Category category, const std::filesystem::path& game)
{
    ensureApplication();
    OpenPage open(category, game);
    open.select(0);
    for (auto _ : state) {
        open.page.button(ItemPage::InsertAll)->click();
        state.PauseTiming();
        open.page.table()->deleteAllRows();
        state.ResumeTiming();
    }
    state.counters["items"] = open.page.itemList()->count();
}

void insertAllOfTheGame(benchmark::State& state, Category category)
{
    insertAll(state, category, corpusGame());
}

void insertAllOf139Artefacts(benchmark::State& state)
{
    static TempFolder game;
    static const bool written = (writeGameWithArtefacts(corpusGame(), game.path(), 139), true);
    (void)written;
    insertAll(state, Category::Artefact, game.path());
}

BENCHMARK_CAPTURE(selectItems, artefact, Category::Artefact)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItems, outfit, Category::Outfit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItems, ammunition, Category::Ammo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItems, pistol, Category::Slot1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItems, rifle, Category::Slot2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItemsFirstTime, artefact, Category::Artefact)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItemsFirstTime, outfit, Category::Outfit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItemsFirstTime, ammunition, Category::Ammo)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItemsFirstTime, pistol, Category::Slot1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(selectItemsFirstTime, rifle, Category::Slot2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(insertAllOfTheGame, rifles, Category::Slot2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(insertAllOfTheGame, ammunition, Category::Ammo)->Unit(benchmark::kMillisecond);

BENCHMARK(insertAllOf139Artefacts)->Unit(benchmark::kMillisecond);

} // namespace
