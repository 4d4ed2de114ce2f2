// The editor's first paint against a bare 800 × 600 Qt window that quits on
// its first paint, both started the same way: a new process with the same
// environment, reporting its first paint (QUILLET_FIRST_PAINT_REPORT). The
// editor starts on a copy of the real game with the sample's textures, from
// a copy of its program folder, after one start that made its settings file
// and backups. The figures are ratios of medians, the runs interleaved: the
// processor time of the main thread up to the first paint (the worker that
// decodes the textures runs beside it) and the wall time from the start of
// the process to its report.

#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

using namespace quillet;
namespace fs = std::filesystem;

struct FirstPaint {
    double mainThreadSeconds = 0;
    double wallSeconds = 0;
};

// Runs the program, reads its report line and waits for its end.
FirstPaint runUntilFirstPaint(const std::vector<std::string>& arguments)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
    FILE* output = ::fdopen(pipeEnds[0], "r");
    FirstPaint result;
    char line[256];
    bool reported = false;
    while (std::fgets(line, sizeof line, output)) {
        double mainThread = 0, process = 0;
        if (std::sscanf(line, "first-paint %lf %lf", &mainThread, &process) == 2) {
            result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            result.mainThreadSeconds = mainThread;
            reported = true;
        }
    }
    std::fclose(output);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!reported)
        throw std::runtime_error(arguments[0] + " reported no first paint");
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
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
    const std::vector<std::string> editor = { (program.path() / "quillet").string(), "--game", game.gamePath() };
    const std::vector<std::string> bare = { QUILLET_BARE_WINDOW };
    // The first start makes the settings file and the backups.
    runUntilFirstPaint(editor);

    std::vector<double> bareThread, editorThread, bareWall, editorWall;
    for (auto _ : state) {
        const FirstPaint floor = runUntilFirstPaint(bare);
        const FirstPaint shown = runUntilFirstPaint(editor);
        bareThread.push_back(floor.mainThreadSeconds);
        editorThread.push_back(shown.mainThreadSeconds);
        bareWall.push_back(floor.wallSeconds);
        editorWall.push_back(shown.wallSeconds);
    }
    state.counters["bare_ms"] = median(bareThread) * 1e3;
    state.counters["editor_ms"] = median(editorThread) * 1e3;
    state.counters["editor/bare"] = median(editorThread) / median(bareThread);
    state.counters["wall_editor/bare"] = median(editorWall) / median(bareWall);
}
BENCHMARK(BM_FirstPaintAgainstBareWindow)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
