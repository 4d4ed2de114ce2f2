#pragma once
// The commands of quillet-cli, one file each, listed in main.cpp.

#include <optional>
#include <string>
#include <vector>

namespace quillet::cli
{

struct Options {
    // The game folder given with --game, as the program stores it.
    std::optional<std::string> game;
};

using Arguments = std::vector<std::string>;

int runLtx(const Options& options, const Arguments& arguments);
int runLists(const Options& options, const Arguments& arguments);
int runRecord(const Options& options, const Arguments& arguments);
int runSave(const Options& options, const Arguments& arguments);
int runTable(const Options& options, const Arguments& arguments);
int runProblems(const Options& options, const Arguments& arguments);
int runEffective(const Options& options, const Arguments& arguments);
int runChanges(const Options& options, const Arguments& arguments);
int runRevert(const Options& options, const Arguments& arguments);
int runIcon(const Options& options, const Arguments& arguments);
int runFullIcon(const Options& options, const Arguments& arguments);
int runKeys(const Options& options, const Arguments& arguments);

} // namespace quillet::cli
