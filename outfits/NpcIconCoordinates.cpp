#include "outfits/NpcIconCoordinates.h"

#include "core/Lines.h"
#include "core/TextSearch.h"
#include "items/SubstringTest.h"

namespace quillet
{

namespace
{

// The block with every "x=" and every "y=" made ";", in one pass into the
// entry: the two never overlap, and a ";" put in forms no new one.
std::string coordinatesOf(std::string_view block)
{
    std::string entry;
    entry.reserve(block.size());
    for (std::size_t pos = 0; pos < block.size(); ++pos) {
        const char c = block[pos];
        if ((c == 'x' || c == 'y') && pos + 1 < block.size() && block[pos + 1] == '=') {
            entry += ';';
            ++pos;
        } else {
            entry += c;
        }
    }
    return entry;
}

} // namespace

StringList textureCoordinates(std::string_view line)
{
    // The line without its blanks, tabs and quotes, in one pass: each byte
    // is written and the end moves on past the kept ones only.
    std::string packed(line.size(), '\0');
    char* end = packed.data();
    for (const char c : line) {
        *end = c;
        end += c != ' ' && c != '\t' && c != '"';
    }
    packed.resize(static_cast<std::size_t>(end - packed.data()));

    constexpr std::string_view kStart = "id=";
    constexpr std::string_view kEnd = "width";
    StringList entries;
    for (auto start = packed.find(kStart); start != std::string::npos;) {
        const auto blockStart = start + kStart.size();
        const auto end = packed.find(kEnd, blockStart);
        if (end == std::string::npos)
            break;
        entries.push_back(coordinatesOf(std::string_view(packed).substr(blockStart, end - blockStart)));
        start = packed.find(kStart, end + kEnd.size());
    }
    return entries;
}

namespace
{

// The text of a line that stands outside XML comments, which may open and
// close on one line; `inComment` carries an open one to the next line.
std::string outsideComments(const std::string& line, bool& inComment)
{
    std::string text;
    for (std::size_t pos = 0; pos < line.size();) {
        const auto mark = line.find(inComment ? "-->" : "<!--", pos);
        if (!inComment)
            text += line.substr(pos, mark == std::string::npos ? std::string::npos : mark - pos);
        if (mark == std::string::npos)
            break;
        pos = mark + (inComment ? 3 : 4);
        inComment = !inComment;
    }
    return text;
}

} // namespace

WrappedNpcIconList::WrappedNpcIconList(std::string_view bytes)
{
    bool inFile = false;
    bool inComment = false;
    for (const auto& line : splitLines(bytes)) {
        const std::string text = outsideComments(line, inComment);
        if (SubstringTest::contains(text, "<file") && SubstringTest::contains(text, "ui_icons_npc"))
            inFile = true;
        else if (SubstringTest::contains(text, "</file>"))
            inFile = false;
        else if (inFile && SubstringTest::contains(text, "<texture id=\"")
            && !SubstringTest::contains(text, "without"))
            for (auto& entry : textureCoordinates(text))
                entries_.push_back(std::move(entry));
    }
}

NpcIconList::NpcIconList(std::string_view bytes)
{
    constexpr std::string_view kTexture = "<texture id=\"";
    for (auto pos = findText(bytes, kTexture); pos != std::string_view::npos;) {
        const std::string_view line = lineAround(bytes, pos);
        if (!SubstringTest::contains(line, "without"))
            for (auto& entry : textureCoordinates(line))
                entries_.push_back(std::move(entry));
        const std::size_t lineEnd = static_cast<std::size_t>(line.data() - bytes.data()) + line.size();
        pos = findText(bytes, kTexture, lineEnd);
    }
}

} // namespace quillet
