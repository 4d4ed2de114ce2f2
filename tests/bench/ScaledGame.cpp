/*
 * Builds larger game folders by editing text files as raw bytes. The three writers follow one
 * path: copy the source tree, append renamed or derived sections to the copied LTX files, then set
 * the files' times back. Ageing has to come last, because each rewrite gives a file a fresh time.
 * Scaling also repeats string table entries, and the "_x1", "_x2" suffixes must agree between both
 * kinds of file, or a copied item would ask for a string id that does not exist.
 */
#include "ScaledGame.h"

#include "support/TempFolder.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::test
{

namespace
{

namespace fs = std::filesystem;

const char* const kConfig = "gamedata/config/";

// Each line with its own line end, so that a file is rebuilt byte for byte.
std::vector<std::string_view> linesWithEnds(std::string_view bytes)
{
    // The views point into the caller's buffer, which has to outlive them unchanged. "a\r\nb"
    // gives "a\r\n" and "b"; empty input gives no lines.
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        const auto length = end == std::string_view::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// An empty result means "not a section head", and callers rely on that. "[wpn_a]:base" gives
// "wpn_a"; a line without "]" gives nothing, and neither does "[]".
std::string headName(std::string_view line)
{
    const auto text = trimmed(line);
    if (text.empty() || text.front() != '[' || text.find(']') == std::string_view::npos)
        return {};
    return std::string(trimmed(text.substr(1, text.find(']') - 1)));
}

bool isInclude(std::string_view line)
{
    return trimmed(line).starts_with("#include");
}

// Expects a line with the file name between two double quotes.
std::string includedName(std::string_view line)
{
    const auto open = line.find('"');
    const auto close = line.find('"', open + 1);
    return std::string(line.substr(open + 1, close - open - 1));
}

// "w_ak74.ltx" with "_x1" becomes "w_ak74_x1.ltx". The name needs a dot, since substr throws when
// rfind finds none.
std::string withSuffix(const std::string& file, const std::string& suffix)
{
    const auto dot = file.rfind('.');
    return file.substr(0, dot) + suffix + file.substr(dot);
}

// One copy of an LTX file's sections, every own name with the suffix;
// include lines are left out (the copies of what they include are added).
std::string suffixedSections(std::string_view bytes, const std::string& suffix)
{
    // Names are gathered in a pass of their own, so a reference to a section that stands further
    // down is recognised too.
    std::set<std::string> own;
    for (const auto line : linesWithEnds(bytes))
        if (auto name = headName(line); !name.empty())
            own.insert(name);
    std::string out;
    bool inSection = false;
    for (const auto line : linesWithEnds(bytes)) {
        if (isInclude(line))
            continue;
        if (auto name = headName(line); !name.empty()) {
            inSection = true;
            const auto close = line.find(']');
            std::string head = "[" + name + suffix + "]";
            std::string_view parents = line.substr(close + 1);
            // A parent from this file takes the suffix, one defined elsewhere keeps its name: with
            // a and b own, "[a]:b,c" becomes "[a_x1]:b_x1,c".
            if (parents.starts_with(":")) {
                head += ":";
                std::string list(trimmed(parents.substr(1, parents.find(';') - 1)));
                std::size_t start = 0;
                while (start <= list.size()) {
                    auto comma = list.find(',', start);
                    if (comma == std::string::npos)
                        comma = list.size();
                    const std::string parent(trimmed(std::string_view(list).substr(start, comma - start)));
                    head += (start ? "," : "") + parent + (own.count(parent) ? suffix : "");
                    start = comma + 1;
                }
            }
            // The head is rebuilt from its parts and gets back the line's own ending; a comment
            // behind it is dropped.
            out += head
                + std::string(line.substr(line.find_first_of("\r\n") == std::string_view::npos
                        ? line.size()
                        : line.find_first_of("\r\n")));
            continue;
        }
        const auto equals = line.find('=');
        if (!inSection || equals == std::string_view::npos || trimmed(line).starts_with(";")) {
            out += line;
            continue;
        }
        const std::string key(trimmed(line.substr(0, equals)));
        // npos is the largest value, so min picks whichever end exists; with neither, the value
        // runs to the end of the line.
        const auto valueEnd = std::min(line.find(';'), line.find_first_of("\r\n"));
        const auto value = trimmed(line.substr(equals + 1, valueEnd - equals - 1));
        // The three keys hold string ids, which are not section names of this file and so have to
        // be listed by name. Other values change when the whole value equals an own section.
        const bool names = key == "inv_name" || key == "inv_name_short" || key == "description"
            || own.count(std::string(value));
        if (!names || value.empty()) {
            out += line;
            continue;
        }
        // The search starts at the equals sign, so that the same text within the key is not taken
        // for the value. Blanks and a comment after the value stay: "inv_name = ak ; x" becomes
        // "inv_name = ak_x1 ; x".
        const auto valueStop = line.find(value, equals) + value.size();
        out += std::string(line.substr(0, valueStop)) + suffix + std::string(line.substr(valueStop));
    }
    return out;
}

// The original text stays in front and times − 1 copies follow, so times = 3 adds "_x1" and "_x2".
// Every copy is made from the original bytes, not from the growing output; otherwise suffixes
// would pile up and the size would grow exponentially.
void scaleLtx(const fs::path& file, int times)
{
    const std::string bytes = readBytes(file);
    std::string out = bytes;
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    for (int copy = 1; copy < times; ++copy) {
        const std::string suffix = "_x" + std::to_string(copy);
        for (const auto line : linesWithEnds(bytes)) {
            if (!isInclude(line))
                continue;
            const std::string included = includedName(line);
            const fs::path source = file.parent_path() / included;
            // A file passed over here is still included once, by the original line at the top.
            if (!fs::exists(source) || included.find("fuse") != std::string::npos)
                continue;
            // Own names are collected per file, so an included weapon whose parent stands in the
            // including file still inherits from the original parent.
            writeBytes(
                file.parent_path() / withSuffix(included, suffix), suffixedSections(readBytes(source), suffix));
            out += "#include \"" + withSuffix(included, suffix) + "\"\r\n";
        }
        out += suffixedSections(bytes, suffix);
        // The next copy's include lines start lines of their own.
        if (!out.empty() && out.back() != '\n')
            out += "\r\n";
    }
    writeBytes(file, out);
}

// Copied entries go in just before the last closing root tag, which keeps them inside the root
// element. A file without that tag is left as it is.
void scaleStringTable(const fs::path& file, int times)
{
    const std::string bytes = readBytes(file);
    const auto rootEnd = bytes.rfind("</string_table>");
    if (rootEnd == std::string::npos)
        return;
    std::string entries;
    for (auto start = bytes.find("<string id=\""); start != std::string::npos && start < rootEnd;) {
        const auto end = bytes.find("</string>", start);
        if (end == std::string::npos)
            break;
        // 9 is the length of "</string>", so the entry includes its closing tag.
        entries += bytes.substr(start, end + 9 - start) + "\r\n";
        start = bytes.find("<string id=\"", end);
    }
    std::string out = bytes.substr(0, rootEnd);
    for (int copy = 1; copy < times; ++copy) {
        const std::string suffix = "_x" + std::to_string(copy);
        std::string copied = entries;
        for (auto pos = copied.find("<string id=\""); pos != std::string::npos;
             pos = copied.find("<string id=\"", pos + 1)) {
            // 12 is the length of the opening text up to the id, so this finds the id's closing
            // quote: "ak74" becomes "ak74_x1". The insertion lies behind pos, and searching from
            // pos + 1 moves on to the next entry.
            const auto idEnd = copied.find('"', pos + 12);
            copied.insert(idEnd, suffix);
        }
        out += copied;
    }
    out += bytes.substr(rootEnd);
    writeBytes(file, out);
}

// A writable copy of a game folder.
void copyGame(const fs::path& source, const fs::path& target)
{
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Copied files can take over read-only permissions from the source, which would make the later
    // rewrites fail.
    for (auto& entry : fs::recursive_directory_iterator(target))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
}

struct SectionText {
    std::string name;
    std::string parents; // what follows the head's "]", line end excluded
    std::string body; // the lines after the head, with their ends
};

// Lines before the first head belong to no section and are dropped. The texts are copies, so
// callers may go on to change the buffer they passed.
std::vector<SectionText> sectionsOf(std::string_view bytes)
{
    std::vector<SectionText> sections;
    for (const auto line : linesWithEnds(bytes)) {
        if (auto name = headName(line); !name.empty()) {
            // The colon stays and a comment goes: "]:af_base ; x" gives ":af_base", the form that
            // the artefact writer compares with.
            const auto rest = line.substr(line.find(']') + 1);
            sections.push_back({ name, std::string(trimmed(rest.substr(0, rest.find(';')))), {} });
        } else if (!sections.empty())
            sections.back().body += line;
    }
    return sections;
}

// The first line with the key wins. An absent key and an empty value both give an empty string;
// inherited values are not looked up.
std::string keyValue(const std::string& body, std::string_view key)
{
    for (const auto line : linesWithEnds(body)) {
        const auto equals = line.find('=');
        if (equals != std::string_view::npos && trimmed(line.substr(0, equals)) == key)
            return std::string(trimmed(line.substr(equals + 1, line.find(';') - equals - 1)));
    }
    return {};
}

} // namespace

void ageFiles(const fs::path& folder)
{
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            fs::last_write_time(entry.path(), past);
}

// With count 0 the game is still copied and aged, so a baseline made this way differs from the
// enlarged game in its sections and not in its file times.
void writeGameWithManyAmmunition(const fs::path& source, const fs::path& target, int count)
{
    copyGame(source, target);
    const fs::path weapons = target / kConfig / "weapons/weapons.ltx";
    std::vector<std::pair<std::string, std::string>> cartridges; // section, inv_name
    std::string bytes = readBytes(weapons);
    // A cartridge qualifies by its own inv_name line, because that value is written out again in
    // the new sections.
    for (const SectionText& section : sectionsOf(bytes))
        if (const auto name = keyValue(section.body, "inv_name");
            section.name.starts_with("ammo_") && name.starts_with("ammo"))
            cartridges.emplace_back(section.name, name);
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += "\r\n";
    // Parents are taken in turn: with 3 cartridges, i = 4 uses index 1. The check for an empty
    // list also keeps the modulo from dividing by zero.
    for (int i = 0; i < count && !cartridges.empty(); ++i) {
        const auto& [parent, name] = cartridges[static_cast<std::size_t>(i) % cartridges.size()];
        bytes += "[ammo_m" + std::to_string(i) + "]:" + parent + "\r\ninv_name = " + name + "\r\n";
    }
    writeBytes(weapons, bytes);
    ageFiles(target);
}

void writeGameWithArtefacts(const fs::path& source, const fs::path& target, int count)
{
    copyGame(source, target);
    const fs::path artefacts = target / kConfig / "misc/artefacts.ltx";
    std::string bytes = readBytes(artefacts);
    std::vector<SectionText> own;
    for (SectionText& section : sectionsOf(bytes))
        if (section.parents == ":af_base")
            own.push_back(std::move(section));
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += "\r\n";
    // count is the total, the game's own artefacts included; a smaller count removes none. With 10
    // own and count 25, i runs from 0 to 14, and i = 12 copies own[2] with suffix "_x2", as 12 /
    // 10 + 1 = 2.
    for (int i = 0; static_cast<int>(own.size()) + i < count && !own.empty(); ++i) {
        const SectionText& copied = own[static_cast<std::size_t>(i) % own.size()];
        const std::string suffix = "_x" + std::to_string(i / static_cast<int>(own.size()) + 1);
        bytes += "[" + copied.name + suffix + "]" + copied.parents + "\r\n" + copied.body;
        // The file's last section was read before the missing line end was added, so its body may
        // lack one and the next head would join its last line.
        if (bytes.back() != '\n')
            bytes += "\r\n";
    }
    writeBytes(artefacts, bytes);
    ageFiles(target);
}

void writeScaledGame(const fs::path& source, const fs::path& target, int times)
{
    copyGame(source, target);
    const fs::path config = target / kConfig;
    for (const char* file : { "misc/artefacts.ltx", "misc/outfit.ltx", "weapons/weapons.ltx" })
        scaleLtx(config / file, times);
    // String tables take the same times as the item files, so that every suffixed id has its
    // entry.
    for (auto& entry : fs::directory_iterator(config / "text/rus"))
        scaleStringTable(entry.path(), times);
    ageFiles(target);
}

} // namespace quillet::test
