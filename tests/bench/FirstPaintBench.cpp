// The editor's first paint against a bare 800 × 600 Qt window that quits on
// its first paint, both started the same way: a new process with the same
// environment, reporting its first paint (QUILLET_FIRST_PAINT_REPORT). The
// editor starts as a user starts it again, on a copy of the real game with
// the sample's textures, from a copy of its program folder. The figures are ratios of medians, the runs
// interleaved: the processor time of the main thread up to the first paint (the worker that decodes the textures
// runs beside it) and the wall time from the start of the process to its report. The editor's first paint is its
// plain window; content_ms is the median wall time from that paint to the paint of its whole content, and
// wall_complete_ms the median from the start of the process to that paint.

#include "ChildProcess.h"
#include "Measure.h"
#include "ScaledGame.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace quillet;
using test::median;
namespace fs = std::filesystem;

struct FirstPaint {
    double mainThreadSeconds = 0;
    double wallSeconds = 0;
    // The editor's: when its content was painted; the bare window has none.
    double contentWallSeconds = 0;
};

FirstPaint runUntilFirstPaint(const std::vector<std::string>& arguments)
{
    FirstPaint result;
    bool reported = false;
    test::runChild(arguments, [&](const std::string& line, double seconds) {
        double mainThread = 0, process = 0;
        if (std::sscanf(line.c_str(), "first-paint %lf %lf", &mainThread, &process) == 2) {
            result.mainThreadSeconds = mainThread;
            result.wallSeconds = seconds;
            reported = true;
        } else if (std::sscanf(line.c_str(), "content-paint %lf %lf", &mainThread, &process) == 2) {
            result.contentWallSeconds = seconds;
        }
    });
    if (!reported)
        throw std::runtime_error(arguments[0] + " reported no first paint");
    return result;
}

void BM_FirstPaintAgainstBareWindow(benchmark::State& state)
{
    ::setenv("QUILLET_FIRST_PAINT_REPORT", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    test::TempFolder program;
    fs::copy_file(QUILLET_APP, program.path() / "quillet");
    fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
    test::TempFolder game;
    game.copyFrom(test::corpusGame());
    fs::copy(
        test::sampleGame() / "gamedata/textures", game.path() / "gamedata/textures", fs::copy_options::recursive);
    // Changed long ago, as a user's game is: a file changed within the last
    // two seconds is read again at each use.
    test::ageFiles(game.path());
    const std::string editor = (program.path() / "quillet").string();
    const std::string bare = QUILLET_BARE_WINDOW;
    // The first start, on the game named on the command line, makes the
    // settings file and the backups; later starts take the game from there.
    runUntilFirstPaint({ editor, "--game", game.gamePath() });

    std::vector<double> bareThread, editorThread, bareWall, editorWall, contentAfterFirstPaint, contentWall;
    for (auto _ : state) {
        const FirstPaint floor = runUntilFirstPaint({ bare });
        const FirstPaint shown = runUntilFirstPaint({ editor });
        bareThread.push_back(floor.mainThreadSeconds);
        editorThread.push_back(shown.mainThreadSeconds);
        bareWall.push_back(floor.wallSeconds);
        editorWall.push_back(shown.wallSeconds);
        if (shown.contentWallSeconds == 0)
            throw std::runtime_error("the editor reported no paint of its content");
        contentAfterFirstPaint.push_back(shown.contentWallSeconds - shown.wallSeconds);
        contentWall.push_back(shown.contentWallSeconds);
    }
    state.counters["bare_ms"] = median(bareThread) * 1e3;
    state.counters["editor_ms"] = median(editorThread) * 1e3;
    state.counters["editor/bare"] = median(editorThread) / median(bareThread);
    state.counters["wall_editor/bare"] = median(editorWall) / median(bareWall);
    state.counters["content_ms"] = median(contentAfterFirstPaint) * 1e3;
    // Wall times from the start of the process: to the first paint of each,
    // and to the paint of the editor's whole content.
    state.counters["wall_bare_ms"] = median(bareWall) * 1e3;
    state.counters["wall_editor_ms"] = median(editorWall) * 1e3;
    state.counters["wall_complete_ms"] = median(contentWall) * 1e3;
}
BENCHMARK(BM_FirstPaintAgainstBareWindow)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
