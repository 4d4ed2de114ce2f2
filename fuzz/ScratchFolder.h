#pragma once
// A private folder for one fuzzing process, removed when the process ends:
// the targets hand their inputs to the model as files, as the game holds them.

#include <filesystem>
#include <string>
#include <string_view>

namespace quillet::fuzz
{

// The folder, created on first use.
const std::filesystem::path& scratchFolder();

// Writes the bytes as the file at this path below the scratch folder (folders
// created as needed) and returns its full path.
std::string writeScratchFile(std::string_view relative, std::string_view bytes);

// Stops the run with a message when a property does not hold; libFuzzer keeps
// the input that did it.
void require(bool holds, const char* what);

} // namespace quillet::fuzz
