#pragma once
// Every file the model touches is named by a path in the game's own form:
// folders joined with backslashes ("gamedata\config\misc\outfit.ltx"). This
// module turns such a path into a native one and does all file access.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillet
{

// On POSIX every backslash becomes a slash, trailing blanks of a component are
// dropped as Windows does, and a component that does not exist in that exact
// letter case is looked up without regard to case, as Windows would find it.
// Folder listings are remembered until the folder's own stamps change.
std::filesystem::path nativePath(std::string_view path);

// The path as written, in native form, without any lookup: what nativePath
// gives when it exists.
std::filesystem::path literalPath(std::string_view path);

// Forgets the remembered folder listings.
void clearFolderListings();

// True when the path names an existing regular file (not a folder).
bool isFile(std::string_view path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(std::string_view path);

// Writes the bytes whole to a temporary file beside the target and renames it
// over the target, keeping the target's permissions, so that a crash or a full
// disk never leaves a damaged file. A target without any write permission is
// read-only and is not replaced. Returns false, with the target untouched, on
// any failure. The file cache learns the new bytes.
bool writeFileAtomic(std::string_view path, std::string_view bytes);

// Copies a file through writeFileAtomic; false when the source cannot be read.
bool copyFileAtomic(std::string_view from, std::string_view to);

// The folder of the running executable, with a trailing separator.
std::string executableFolder();

} // namespace quillet
