#pragma once
// Every file the model touches is named by a path in the game's own form:
// folders joined with backslashes ("gamedata\config\misc\outfit.ltx"). This
// module turns such a path into a native one and does all file access.

#include "core/WriteResult.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

// On POSIX every backslash becomes a slash, trailing blanks of a component are
// dropped as Windows does, and a component that does not exist in that exact
// letter case is looked up without regard to case, as Windows would find it.
// Folder listings are remembered until the folder's own stamps change, and
// within a read batch (core/ReadBatch.h) a folder is checked once.
std::filesystem::path nativePath(std::string_view path);

// The path as written, in native form, without any lookup: what nativePath
// gives when it exists.
std::filesystem::path literalPath(std::string_view path);
#ifndef _WIN32
// Its text, without taking it apart into a path.
std::string literalNative(std::string_view path);
// The text of what nativePath gives.
std::string nativeText(std::string_view path);
// The same for a path whose literalNative text is known to name nothing (an
// open of it just failed for want of the file): that text is not looked at again.
std::string nativeTextOfMissing(std::string literal);
#endif

// Forgets the remembered folder listings.
void clearFolderListings();

// True when the path names an existing regular file (not a folder).
bool isFile(std::string_view path);
// True when the path names an existing folder.
bool isFolder(std::string_view path);

// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(std::string_view path);

// Every temporary file the program writes starts with this, so that the ones a
// killed run left behind are known for its own and nothing else is.
inline constexpr std::string_view kTemporaryPrefix = ".quillet-tmp.";

// Writes the bytes whole to a temporary file beside the target and renames it
// over the target, keeping the target's permissions, so that a crash or a full
// disk never leaves a damaged file. A target without any write permission is
// read-only and is not replaced. A symbolic link is written through: its
// target is replaced (within the write folders). On any failure the target is
// untouched, the temporary file is gone and the result says why. The file
// cache learns the new bytes.
WriteResult writeFileAtomic(std::string_view path, std::string_view bytes);

// Copies a file through writeFileAtomic, under the target's lock; fails when
// the source cannot be read.
WriteResult copyFileAtomic(std::string_view from, std::string_view to);

// Removes the temporary files of this program (kTemporaryPrefix) that a run
// killed while writing left in the folder: regular files older than a minute,
// so that a write under way in another instance is not disturbed.
void removeStaleTemporaryFiles(std::string_view folder);

// The folders the program writes into: the game folder and the program's own,
// once known. A symbolic link that leads out of them is not written through.
// With none set (a file named on the command line alone) a link may lead
// anywhere.
void setWriteFolders(std::vector<std::string> folders);
// True when the path, with every link and ".." resolved, lies inside one of
// the write folders, or when none is set.
bool insideWriteFolders(const std::filesystem::path& path);
// True when the path, with every link and ".." resolved, lies inside the folder.
bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// The folder of the running executable, taken from the system as a native
// path (UTF-16 on Windows) without passing through any code page.
std::filesystem::path programFolder();

// A native path in the form the model keeps game paths: the file system's
// bytes on POSIX, Windows-1251 on Windows, where a letter outside that code
// page becomes "?", which names no file.
std::string gamePathOf(const std::filesystem::path& native);

// The program folder as a game path, with a trailing separator: where the
// model finds the program's own files (settings, table layouts).
std::string executableFolder();

} // namespace quillet
