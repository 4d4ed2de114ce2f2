#include "core/KeyChanges.h"

#include "core/AsciiCase.h"
#include "core/FileEdit.h"
#include "core/GameFileBackups.h"
#include "core/Lines.h"
#include "core/Paths.h"
#include "core/Profile.h"
#include "core/ProfileIndex.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>

namespace quillet
{

namespace
{

namespace fs = std::filesystem;

// The parents a head names after its "]": "[item]:parent1, parent2 ; note".
std::vector<std::string_view> parentsOf(const ProfileSection& section)
{
    std::vector<std::string_view> parents;
    std::string_view rest = section.head.text.substr(section.head.text.find(']') + 1);
    rest = rest.substr(0, commentStart(rest));
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return parents;
    rest.remove_prefix(colon + 1);
    for (;;) {
        const std::size_t comma = rest.find(',');
        std::string_view name = rest.substr(0, comma);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
            name.remove_suffix(1);
        if (!name.empty())
            parents.push_back(name);
        if (comma == std::string_view::npos)
            return parents;
        rest.remove_prefix(comma + 1);
    }
}

// What the page shows for a key line: the value as read, cleaned as the game cleans it.
std::string valueOf(const ProfileKey& key)
{
    return cleanValue(profile::valueAsRead(key.line.text.substr(key.equals + 1)));
}

// One version of a file (the file now, or its backup) and its section index.
class FileValues
{
public:
    explicit FileValues(std::string bytes)
        : bytes_(std::move(bytes))
        , index_(bytes_)
    {
    }
    FileValues(const FileValues&) = delete;
    FileValues& operator=(const FileValues&) = delete;

    const ProfileIndex& index() const { return index_; }

private:
    const std::string bytes_;
    const ProfileIndex index_; // views into bytes_
};

// One side of the comparison: every file as its backup has it, or every file
// as it is now. A key a section lacks comes from its parents, a later parent
// overriding an earlier one: from the same file when it defines the parent,
// else from the file the game view names for it (on this side too).
class Side
{
public:
    Side(bool fromBackups, const GameView* view)
        : fromBackups_(fromBackups)
        , view_(view)
    {
    }

    // Nothing when the file (or, on the backup side, its backup) cannot be read.
    const FileValues* file(const std::string& path)
    {
        auto found = files_.find(path);
        if (found == files_.end()) {
            const std::string backup = backupOf(path);
            auto bytes = readFile(fromBackups_ && isFile(backup) ? backup : path);
            found = files_.emplace(path, bytes ? std::make_unique<FileValues>(std::move(*bytes)) : nullptr).first;
        }
        return found->second.get();
    }

    std::optional<std::string> value(const std::string& path, std::string_view section, std::string_view key)
    {
        // A chain of parents deeper than this is a loop in a damaged file.
        return valueWithin(path, section, key, 32);
    }

private:
    std::optional<std::string> valueWithin(
        const std::string& path, std::string_view section, std::string_view key, int depth)
    {
        const FileValues* values = file(path);
        const ProfileSection* found = values ? values->index().section(section) : nullptr;
        if (!found || depth == 0)
            return std::nullopt;
        if (const auto own = values->index().lastKey(*found, key))
            return valueOf(*own);
        const std::vector<std::string_view> parents = parentsOf(*found);
        for (auto parent = parents.rbegin(); parent != parents.rend(); ++parent) {
            std::optional<std::string> inherited;
            if (values->index().section(*parent))
                inherited = valueWithin(path, *parent, key, depth - 1);
            else if (const GameSection* elsewhere = view_ ? view_->section(*parent) : nullptr)
                inherited = valueWithin(std::string(elsewhere->file), *parent, key, depth - 1);
            if (inherited)
                return inherited;
        }
        return std::nullopt;
    }

    const bool fromBackups_;
    const GameView* const view_;
    std::map<std::string, std::unique_ptr<FileValues>> files_;
};

// The sections of a file that count (the first of each name), in file order.
std::vector<const ProfileSection*> countedSections(const ProfileIndex& index)
{
    std::vector<const ProfileSection*> sections;
    for (const ProfileSection& section : index.sections())
        if (index.section(section.name) == &section)
            sections.push_back(&section);
    return sections;
}

// The key names of a section, once each, in the order they first appear.
std::vector<std::string_view> keyNames(const ProfileIndex& index, const ProfileSection* section)
{
    std::vector<std::string_view> names;
    std::set<std::string> seen;
    if (section)
        for (const ProfileKey& key : index.keys(*section))
            if (seen.insert(foldAsciiCase(key.name)).second)
                names.push_back(key.name);
    return names;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && equalsIgnoreAsciiCase(text.substr(text.size() - end.size()), end);
}

enum class EditOutcome { Failed, Unchanged, Written };

// Every change of a game file goes through here: under the file's lock, its
// content as it is now is changed in memory and replaces the file in one
// atomic write. A change that changes nothing writes nothing.
EditOutcome editGameFile(
    const std::string& file, const std::function<bool(std::string&)>& change, WriteResult& result)
{
    // A missing file is not made anew from its backup's lines: that is a
    // restore of the whole file, not of a key.
    if (!isFile(file)) {
        result = WriteResult::failed(WriteFailure::System, "the file does not exist", ENOENT);
        return EditOutcome::Failed;
    }
    bool asked = false;
    bool changed = false;
    result = editFile(file, [&](std::string& content) {
        asked = true;
        changed = change(content);
        return changed ? WriteResult::done() : WriteResult::failed(WriteFailure::Refused, "nothing to change");
    });
    if (asked && !changed)
        return EditOutcome::Unchanged;
    return result ? EditOutcome::Written : EditOutcome::Failed;
}

std::string_view lineEndOf(std::string_view text)
{
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos || text[end] == '\n')
        return "\n";
    return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

// Removes a line and one line end next to it: the one before it, which a
// writer that appended the line put there, or else the one after it.
void removeLine(std::string& content, const ProfileLine& line)
{
    std::size_t start = line.offset;
    std::size_t stop = line.offset + line.text.size();
    if (start > 0 && (content[start - 1] == '\n' || content[start - 1] == '\r')) {
        --start;
        if (content[start] == '\n' && start > 0 && content[start - 1] == '\r')
            --start;
    } else if (stop < content.size() && (content[stop] == '\r' || content[stop] == '\n')) {
        ++stop;
        if (content[stop - 1] == '\r' && stop < content.size() && content[stop] == '\n')
            ++stop;
    }
    content.erase(start, stop - start);
}

} // namespace

std::vector<std::string> filesWithBackups(std::string_view gameFolder)
{
    std::vector<std::string> files;
    // Shadow of Chernobyl keeps its configuration in "config", the later
    // games in "configs".
    for (const char* root : { "gamedata\\config", "gamedata\\configs" }) {
        std::error_code error;
        const fs::path config = nativePath(std::string(gameFolder) + root);
        for (fs::recursive_directory_iterator it(config, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().string();
            if (!endsWithIgnoringCase(name, ".ltx.bak") || !it->is_regular_file(error))
                continue;
            const std::string gameFile = name.substr(0, name.size() - 4);
            if (isFile(gameFile))
                files.push_back(gameFile);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

namespace
{

void appendChanges(const std::string& file, Side& backup, Side& now, std::vector<KeyChange>& changes)
{
    const FileValues* before = isFile(backupOf(file)) ? backup.file(file) : nullptr;
    const FileValues* after = now.file(file);
    if (!before || !after)
        return;
    auto compareSection = [&](std::string_view section) {
        const ProfileSection* inBackup = before->index().section(section);
        const ProfileSection* inNow = after->index().section(section);
        std::vector<std::string_view> keys = keyNames(after->index(), inNow);
        for (std::string_view key : keyNames(before->index(), inBackup))
            if (!inNow || !after->index().lastKey(*inNow, key))
                keys.push_back(key);
        for (std::string_view key : keys) {
            auto oldValue = backup.value(file, section, key);
            auto newValue = now.value(file, section, key);
            if (oldValue != newValue)
                changes.push_back(
                    { file, std::string(section), std::string(key), std::move(oldValue), std::move(newValue) });
        }
    };
    for (const ProfileSection* section : countedSections(after->index()))
        compareSection(section->name);
    for (const ProfileSection* section : countedSections(before->index()))
        if (!after->index().section(section->name))
            compareSection(section->name);
}

} // namespace

std::vector<KeyChange> changedKeys(const std::string& file, const GameView* view)
{
    return changedKeys(std::vector<std::string> { file }, view);
}

std::vector<KeyChange> changedKeys(const std::vector<std::string>& files, const GameView* view)
{
    std::vector<KeyChange> changes;
    Side backup(true, view);
    Side now(false, view);
    for (const std::string& file : files)
        appendChanges(file, backup, now, changes);
    return changes;
}

RevertFailure revertKey(
    const std::string& file, std::string_view section, std::string_view key, WriteResult* whyNotWritten)
{
    auto backupBytes = readFile(backupOf(file));
    if (!backupBytes)
        return RevertFailure::NoBackup;
    const FileValues backup(std::move(*backupBytes));
    const ProfileSection* backupSection = backup.index().section(section);
    const std::optional<ProfileKey> backupKey
        = backupSection ? backup.index().lastKey(*backupSection, key) : std::nullopt;

    WriteResult written;
    const EditOutcome outcome = editGameFile(
        file,
        [&](std::string& content) {
            const ProfileIndex now(content);
            const ProfileSection* nowSection = now.section(section);
            const std::optional<ProfileKey> nowKey = nowSection ? now.lastKey(*nowSection, key) : std::nullopt;
            if (backupKey && nowKey) {
                if (nowKey->line.text == backupKey->line.text)
                    return false;
                content.replace(nowKey->line.offset, nowKey->line.text.size(), backupKey->line.text);
            } else if (backupKey && nowSection) {
                const auto& keys = now.keys(*nowSection);
                const ProfileLine& after = keys.empty() ? nowSection->head : keys.back().line;
                content.insert(after.offset + after.text.size(),
                    std::string(lineEndOf(content)) + std::string(backupKey->line.text));
            } else if (backupKey) {
                const std::string_view lineEnd = lineEndOf(content);
                if (!content.empty() && content.back() != '\r' && content.back() != '\n')
                    content += lineEnd;
                content += std::string(backupSection->head.text) + std::string(lineEnd)
                    + std::string(backupKey->line.text) + std::string(lineEnd);
            } else if (nowKey) {
                const bool sectionEmptied = !backupSection && now.keys(*nowSection).size() == 1;
                const ProfileLine head = nowSection->head;
                removeLine(content, nowKey->line);
                // The head comes before its key line: its offset still holds.
                if (sectionEmptied)
                    removeLine(content, head);
            } else {
                return false;
            }
            return true;
        },
        written);
    if (whyNotWritten)
        *whyNotWritten = written;
    switch (outcome) {
    case EditOutcome::Written:
        return RevertFailure::None;
    case EditOutcome::Unchanged:
        return RevertFailure::NotChanged;
    case EditOutcome::Failed:
        break;
    }
    return RevertFailure::WriteFailed;
}

} // namespace quillet
