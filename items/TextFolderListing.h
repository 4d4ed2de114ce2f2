#pragma once
// The XML files of the later games' text folder, which the engine lists,
// as the folder holds them at each asking (items/StringTableFiles asks once
// per read batch).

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
