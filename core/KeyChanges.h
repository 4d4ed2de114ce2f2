#pragma once
// What the program changed in the game: every game file that has a backup
// ("<file>.bak", kept before the program first wrote into it) compared with
// the file as it is now, key by key, and the way back for each key.
//
// A key is changed when the value the game takes for it differs between the
// backup and the file now. The value is the one of the section's own key
// line, cleaned as the game cleans it, or, when the section has no line for
// the key, the one it inherits from its parents ("[name]:parent1,parent2",
// a later parent overriding an earlier one): from the same file, or, for a
// parent defined elsewhere, from the file the game view names for it, as that
// file's backup has it on the backup side. No value when neither gives one.

#include "core/GameView.h"
#include "core/WriteResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

struct KeyChange {
    std::string file; // the game file, as listed by filesWithBackups or given
    std::string section; // as the file names it (the backup when only it has the section)
    std::string key; // likewise
    std::optional<std::string> oldValue; // in the backup
    std::optional<std::string> newValue; // now
};

// The LTX files under the game folder's gamedata\config (gamedata\configs
// in the later games) that have a backup beside them, in path order. The
// folder ends in a separator.
std::vector<std::string> filesWithBackups(std::string_view gameFolder);

// The changed keys of one file against its backup, sections in the order of
// the file now (sections only the backup has after them), keys likewise.
// Nothing when the file or its backup cannot be read. Without a game view,
// parents are looked for in the same file only.
std::vector<KeyChange> changedKeys(const std::string& file, const GameView* view = nullptr);

// Every changed key of those files.
std::vector<KeyChange> changedKeys(const std::vector<std::string>& files, const GameView* view = nullptr);

enum class RevertFailure {
    None,
    NoBackup, // the file has no readable backup
    NotChanged, // the key's value is the backup's already
    WriteFailed, // the file could not be read or replaced
};

// Puts the backup's own line of that key back into the section, byte for
// byte, over the file's last line of the key, or removes the file's line of
// the key when the backup's section has none (and a section head the backup
// lacks, once no key line is left under it). The file is changed under its
// lock, as it is at that moment, and replaced at once; a failed write says
// why in whyNotWritten.
RevertFailure revertKey(
    const std::string& file, std::string_view section, std::string_view key, WriteResult* whyNotWritten = nullptr);

} // namespace quillet
