/*
 * Reads and writes single values in text made of sections and keys. A lookup in a file takes its
 * cached version with the index over it, finds the section, then the last line of the key, and
 * returns a cleaned copy of what follows the "=". Writes check the edits first, then change the
 * text inside editFile, replacing or adding just the lines concerned, so that comments and other
 * lines stay as they were.
 */
#include "core/Profile.h"

#include "core/FileCache.h"
#include "core/FileEdit.h"
#include "core/Paths.h"
#include "core/ProfileIndex.h"
#include "core/TData.h"

#include <filesystem>
#include <optional>

namespace quillet::profile
{

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The index of the current version of the file, with the version that keeps
// its bytes alive; nothing when the file cannot be read.
struct IndexedFile {
    FileVersionRef version;
    const ProfileIndex* index = nullptr;
};

IndexedFile indexed(std::string_view file)
{
    IndexedFile result { fileCache::get(file) };
    if (result.version)
        result.index = &result.version->as<ProfileIndex>();
    return result;
}

std::optional<std::string> valueOf(const std::optional<ProfileKey>& line)
{
    if (!line)
        return std::nullopt;
    return valueAsRead(line->line.text.substr(line->equals + 1));
}

std::optional<std::string> findValue(std::string_view file, std::string_view section, std::string_view key)
{
    const IndexedFile content = indexed(file);
    if (!content.index)
        return std::nullopt;
    const ProfileSection* found = content.index->section(section);
    return found ? valueOf(content.index->lastKey(*found, key)) : std::nullopt;
}

std::size_t lineEndFrom(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n')
        ++pos;
    return pos;
}

std::string_view lineEndOf(std::string_view text)
{
    // The first break found speaks for the whole text. The results are views of literals, not of
    // the text, so they stay valid while the text is edited.
    const std::size_t pos = lineEndFrom(text, 0);
    if (pos == text.size())
        return "\r\n";
    if (text[pos] == '\n')
        return "\n";
    return pos + 1 < text.size() && text[pos + 1] == '\n' ? "\r\n" : "\r";
}

// The part of an old value line that is a comment, with the blanks before it.
std::string_view trailingComment(std::string_view afterEquals)
{
    // The earlier mark wins: "//" is sought only before the first ";", or everywhere when there is
    // none. In " 5 ; a // b" the ";" at 3 is taken and the blank before it joins, giving " ; a //
    // b".
    std::size_t start = afterEquals.find(';');
    const std::size_t slashes = afterEquals.substr(0, start).find("//");
    if (slashes != std::string_view::npos)
        start = slashes;
    if (start == std::string_view::npos)
        return {};
    while (start > 0 && isBlank(afterEquals[start - 1]))
        --start;
    return afterEquals.substr(start);
}

// Why a section, key or value cannot be written as given, or nothing.
std::optional<std::string> refusal(std::string_view section, std::string_view key, std::string_view value)
{
    auto holdsLineBreak = [](std::string_view text) {
        // The length is given because the set holds a NUL, at which a plain C string would end.
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    auto padded = [](std::string_view text) { return isBlank(text.front()) || isBlank(text.back()); };
    // This check has to come first: padded() calls front() and back(), which need a name that is
    // not empty.
    if (trimBlanks(section).empty() || trimBlanks(key).empty())
        return "the section and the key need a name";
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value))
        return "a line end or NUL cannot be written into one line";
    if (padded(section) || padded(key))
        return "a section or key name with blanks at either end could never be read back";
    if (section.find(']') != std::string_view::npos)
        return "a section name cannot hold \"]\"";
    if (key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[')
        return "a key name cannot hold \"=\" nor start with \";\" or \"[\"";
    return std::nullopt;
}

std::string newKeyLine(std::string_view key, std::string_view value)
{
    // A value written with a leading blank reads best as "key = value".
    std::string line(key);
    line += !value.empty() && value.front() == ' ' ? " =" : "=";
    line += value;
    return line;
}

} // namespace

std::string_view valueViewAsRead(std::string_view valuePart)
{
    std::string_view value = trimBlanks(valuePart);
    // Blanks were trimmed before the quotes go, so blanks inside the quotes stay. At most one pair
    // is removed, and the size check keeps a lone quote as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    value = value.substr(0, value.find('\0'));
    return value.substr(0, kMaxValueLength);
}

std::string valueAsRead(std::string_view valuePart)
{
    return std::string(valueViewAsRead(valuePart));
}

std::optional<std::string> findText(std::string_view file, std::string_view section, std::string_view key)
{
    return findValue(file, section, key);
}

// One version of the file answers all the keys, so the values belong together. The values span
// must be at least as long as keys; an entry is emptied when its file, section or key is missing.
void findTexts(std::string_view file, std::string_view section, std::span<const std::string_view> keys,
    std::span<std::optional<std::string>> values)
{
    const IndexedFile content = indexed(file);
    const ProfileSection* found = content.index ? content.index->section(section) : nullptr;
    for (std::size_t i = 0; i < keys.size(); ++i)
        values[i] = found ? valueOf(content.index->lastKey(*found, keys[i])) : std::nullopt;
}

void findTextsInBody(
    std::string_view body, std::span<const std::string_view> keys, std::span<std::optional<std::string>> values)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto value = ProfileIndex::lastValueIn(body, keys[i]);
        values[i] = value ? std::optional(valueAsRead(*value)) : std::nullopt;
    }
}

std::string readText(std::string_view file, std::string_view section, std::string_view key)
{
    return findValue(file, section, key).value_or(std::string());
}

std::int32_t readInteger(
    std::string_view file, std::string_view section, std::string_view key, std::int32_t defaultValue)
{
    const auto value = findValue(file, section, key);
    // The default stands in only when nothing is found; an empty value still goes to
    // textToInteger.
    return value ? textToInteger(*value) : defaultValue;
}

namespace
{

// One edit of the content; the index is built anew for each, since the edit
// before moved the lines.
void applyEdit(std::string& content, const Edit& edit)
{
    const ProfileIndex index(content);
    const std::string_view lineEnd = lineEndOf(content);
    const ProfileSection* found = index.section(edit.section);
    // Of several lines with this key the last is rewritten, the same one that lookups read.
    const std::optional<ProfileKey> match = found ? index.lastKey(*found, edit.key) : std::nullopt;
    if (match) {
        const ProfileLine& line = match->line;
        const std::string_view comment = trailingComment(line.text.substr(match->equals + 1));
        // The text up to the "=" stays, while blanks after it go with the old value: "a = 5 ; x"
        // given "7" becomes "a =7 ; x".
        std::string replaced(line.text.substr(0, match->equals + 1));
        replaced += edit.value;
        replaced += comment;
        content.replace(line.offset, line.text.size(), replaced);
    } else if (found) {
        const auto& keys = index.keys(*found);
        const ProfileLine& after = keys.empty() ? found->head : keys.back().line;
        // The break goes before the new key, since the line it follows may end the file without
        // one. A break already there then ends the new line, and blank lines stay below it.
        std::string inserted(lineEnd);
        inserted += newKeyLine(edit.key, edit.value);
        content.insert(after.offset + after.text.size(), inserted);
    } else {
        if (!content.empty() && content.back() != '\r' && content.back() != '\n')
            content += lineEnd;
        content += '[';
        content += edit.section;
        content += ']';
        content += lineEnd;
        content += newKeyLine(edit.key, edit.value);
        content += lineEnd;
    }
}

} // namespace

WriteResult writeText(
    std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const Edit edit { std::string(section), std::string(key), std::string(value) };
    return writeTexts(file, std::span(&edit, 1));
}

WriteResult writeTexts(std::string_view file, std::span<const Edit> edits)
{
    // Every edit is checked before editFile runs, so one refused edit keeps the others from being
    // written.
    for (const Edit& edit : edits)
        if (const auto why = refusal(edit.section, edit.key, edit.value))
            return WriteResult::failed(WriteFailure::Refused, *why);
    return editFile(file, [&](std::string& content) {
        // Each edit works on the result of the one before: two edits of one new key add its line,
        // then replace the value.
        for (const Edit& edit : edits)
            applyEdit(content, edit);
        return WriteResult::done();
    });
}

WriteResult writeInteger(std::string_view file, std::string_view section, std::string_view key, std::int32_t value)
{
    return writeText(file, section, key, std::to_string(value));
}

std::vector<std::string> listSections(std::string_view file)
{
    std::vector<std::string> names;
    // An unreadable file gives an empty list, as one without sections does.
    const IndexedFile content = indexed(file);
    if (content.index)
        for (const auto& section : content.index->sections())
            names.emplace_back(section.name);
    return names;
}

} // namespace quillet::profile
