#pragma once
// The XML files of the later games' text folder, which the engine lists: the
// five name resolvers of a start each ask for them, so within one read batch
// the folder is listed once and looked at (a stat) for each later asking.

#include <filesystem>
#include <string>
#include <vector>

namespace quillet
{

// The names of the regular files of the folder whose names end in ".xml"
// (letter case ignored), in the order their folded names compare; as many as
// were listed when the folder cannot be listed to its end.
std::vector<std::string> xmlFilesIn(const std::filesystem::path& folder);

} // namespace quillet
