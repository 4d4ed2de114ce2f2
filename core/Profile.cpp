#include "core/Profile.h"

#include "core/AsciiCase.h"
#include "core/Paths.h"
#include "core/TData.h"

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

// One line of the file: its content, without the line end, and its offset.
struct Line {
    std::string_view text;
    std::size_t offset;
};

std::size_t lineEndFrom(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n')
        ++pos;
    return pos;
}

// Walks the lines of a text from an offset; any run of CR and LF ends a line.
class LineCursor
{
public:
    explicit LineCursor(std::string_view text, std::size_t from = 0)
        : text_(text)
        , pos_(from)
    {
    }

    bool next(Line& line)
    {
        while (pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n'))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        const std::size_t stop = lineEndFrom(text_, pos_);
        line = { text_.substr(pos_, stop - pos_), pos_ };
        pos_ = stop;
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_;
};

// The section name of a head line, or nothing when the line is no head.
std::optional<std::string_view> sectionHead(std::string_view line)
{
    line = trimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trimBlanks(line.substr(1, close - 1));
}

struct Head {
    Line line;
    std::string_view name;
};

// The next section head from an offset. Heads are found by looking for "["
// (a fast search) and then checking that only blanks stand before it on its
// line, so that the many key lines of a large file are not walked one by one.
std::optional<Head> nextHead(std::string_view text, std::size_t& pos)
{
    while (pos < text.size()) {
        const std::size_t bracket = text.find('[', pos);
        if (bracket == std::string_view::npos)
            break;
        pos = bracket + 1;
        std::size_t start = bracket;
        while (start > 0 && isBlank(text[start - 1]))
            --start;
        if (start > 0 && text[start - 1] != '\r' && text[start - 1] != '\n')
            continue;
        const std::size_t stop = lineEndFrom(text, bracket);
        const Line line { text.substr(start, stop - start), start };
        pos = stop;
        if (const auto name = sectionHead(line.text))
            return Head { line, *name };
    }
    pos = text.size();
    return std::nullopt;
}

// A key line of a section: the trimmed key, and where "=" stands in the line.
struct KeyLine {
    std::string_view key;
    std::size_t equals;
};

std::optional<KeyLine> keyLine(std::string_view line)
{
    const std::string_view trimmed = trimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine { trimBlanks(line.substr(0, equals)), equals };
}

// Where the lines of the first section of that name and its key lines are.
struct SectionScan {
    bool found = false;
    std::optional<Line> head;
    std::optional<Line> lastKeyLine; // last key line of the section, any key
    std::optional<Line> lastMatch; // last line of the wanted key
    std::size_t lastMatchEquals = 0;
};

SectionScan scanSection(std::string_view text, std::string_view section, std::string_view key)
{
    SectionScan scan;
    std::size_t pos = 0;
    std::optional<Head> head;
    while ((head = nextHead(text, pos)) && !equalsIgnoreAsciiCase(head->name, section)) { }
    if (!head)
        return scan;
    // Only the first section of a name counts; it ends at the next head.
    scan.found = true;
    scan.head = head->line;
    LineCursor cursor(text, pos);
    Line line;
    while (cursor.next(line) && !sectionHead(line.text)) {
        if (const auto entry = keyLine(line.text)) {
            scan.lastKeyLine = line;
            if (equalsIgnoreAsciiCase(entry->key, key)) {
                scan.lastMatch = line;
                scan.lastMatchEquals = entry->equals;
            }
        }
    }
    return scan;
}

std::optional<std::string> findValue(std::string_view file, std::string_view section, std::string_view key)
{
    const auto content = readFile(file);
    if (!content)
        return std::nullopt;
    const SectionScan scan = scanSection(*content, section, key);
    if (!scan.lastMatch)
        return std::nullopt;
    return valueAsRead(scan.lastMatch->text.substr(scan.lastMatchEquals + 1));
}

std::string_view lineEndOf(std::string_view text)
{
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

bool acceptable(std::string_view section, std::string_view key, std::string_view value)
{
    auto holdsLineBreak = [](std::string_view text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    return !trimBlanks(section).empty() && !trimBlanks(key).empty() && !holdsLineBreak(section)
        && !holdsLineBreak(key) && !holdsLineBreak(value) && section.find(']') == std::string_view::npos
        && key.find('=') == std::string_view::npos && trimBlanks(key).front() != ';'
        && trimBlanks(key).front() != '[';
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

std::string valueAsRead(std::string_view valuePart)
{
    std::string_view value = trimBlanks(valuePart);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    value = value.substr(0, value.find('\0'));
    return std::string(value.substr(0, kMaxValueLength));
}

std::string readText(std::string_view file, std::string_view section, std::string_view key)
{
    return findValue(file, section, key).value_or(std::string());
}

std::int32_t readInteger(
    std::string_view file, std::string_view section, std::string_view key, std::int32_t defaultValue)
{
    const auto value = findValue(file, section, key);
    return value ? textToInteger(*value) : defaultValue;
}

bool writeText(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    if (!acceptable(section, key, value))
        return false;
    std::string content;
    if (auto existing = readFile(file))
        content = std::move(*existing);
    else if (std::filesystem::exists(nativePath(file)))
        return false; // present but unreadable: never replace what we cannot keep

    const std::string_view lineEnd = lineEndOf(content);
    const SectionScan scan = scanSection(content, section, key);
    if (scan.lastMatch) {
        const Line& line = *scan.lastMatch;
        const std::string_view comment = trailingComment(line.text.substr(scan.lastMatchEquals + 1));
        std::string replaced(line.text.substr(0, scan.lastMatchEquals + 1));
        replaced += value;
        replaced += comment;
        content.replace(line.offset, line.text.size(), replaced);
    } else if (scan.found) {
        const Line& after = scan.lastKeyLine ? *scan.lastKeyLine : *scan.head;
        std::string inserted(lineEnd);
        inserted += newKeyLine(key, value);
        content.insert(after.offset + after.text.size(), inserted);
    } else {
        if (!content.empty() && content.back() != '\r' && content.back() != '\n')
            content += lineEnd;
        content += '[';
        content += section;
        content += ']';
        content += lineEnd;
        content += newKeyLine(key, value);
        content += lineEnd;
    }
    return writeFileAtomic(file, content);
}

bool writeInteger(std::string_view file, std::string_view section, std::string_view key, std::int32_t value)
{
    return writeText(file, section, key, std::to_string(value));
}

std::vector<std::string> listSections(std::string_view file)
{
    std::vector<std::string> names;
    const auto content = readFile(file);
    if (!content)
        return names;
    std::size_t pos = 0;
    while (const auto head = nextHead(*content, pos))
        names.emplace_back(head->name);
    return names;
}

} // namespace quillet::profile
