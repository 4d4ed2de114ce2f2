/*
 * Loads an LTX file and its includes into a flat list of sections with an index by case-folded
 * name, then resolves inheritance from it. Loading happens only during construction; parents are
 * kept as names and looked up at each query, so a section may name a parent defined later, and an
 * unknown parent adds nothing. A query for one key searches from the last parent back and stops at
 * the first hit, while a query for all keys fills from the first parent on and overwrites, so in
 * both the later parent wins.
 */
#include "items/SectionTree.h"

#include "core/AsciiCase.h"
#include "core/FileCache.h"
#include "core/Lines.h"
#include "core/Profile.h"

#include <algorithm>

namespace quillet
{

namespace
{

std::string_view trimmed(std::string_view text)
{
    // The cast keeps bytes from 0x80 up out of the test: as a signed char they would be negative
    // and be trimmed as blanks.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

std::string folderOf(const std::string& file)
{
    // Keeps the separator, so an include name can be appended directly: "a\b.ltx" gives "a\", and
    // a bare file name gives an empty folder.
    const auto end = file.find_last_of("\\/");
    return end == std::string::npos ? std::string() : file.substr(0, end + 1);
}

// The name between the first pair of double quotes of an include line.
std::optional<std::string> includedName(std::string_view line)
{
    const auto open = line.find('"');
    const auto close = open == std::string_view::npos ? open : line.find('"', open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::string(line.substr(open + 1, close - open - 1));
}

std::vector<std::string> parentsOf(std::string_view afterHead)
{
    // Parents count only when ":" follows the "]" directly.
    std::vector<std::string> parents;
    if (!afterHead.starts_with(':'))
        return parents;
    afterHead.remove_prefix(1);
    while (!afterHead.empty()) {
        // Without a comma the count is npos and the rest is the last name. Empty names are
        // dropped, so ":a, ,b" gives a and b.
        const auto comma = afterHead.find(',');
        const auto name = trimmed(afterHead.substr(0, comma));
        if (!name.empty())
            parents.emplace_back(name);
        if (comma == std::string_view::npos)
            break;
        afterHead.remove_prefix(comma + 1);
    }
    return parents;
}

} // namespace

SectionTree::SectionTree(const std::string& file)
{
    std::vector<std::string> loading;
    load(file, loading);
}

void SectionTree::load(const std::string& file, std::vector<std::string>& loading)
{
    // Folded, so that a cycle is caught even when the includes spell the path in different case.
    const std::string folded = foldAsciiCase(file);
    if (std::find(loading.begin(), loading.end(), folded) != loading.end())
        return; // an include cycle: the game would never end loading it
    const auto version = fileCache::get(file);
    if (!version)
        return;
    // Holds only the files now open, from the root down to this one; the pop at the end lets the
    // same file be included again later, just not inside itself.
    loading.push_back(folded);

    // An index, not a pointer: the sections of an include are added meanwhile.
    constexpr std::size_t kNoSection = std::size_t(-1);
    // Keys before the first header are dropped. Each call has its own current section, so after an
    // include the keys that follow still go to the section open before it.
    std::size_t current = kNoSection;
    for (const std::string& rawLine : splitLines(version->bytes())) {
        const std::string_view whole = trimmed(rawLine);
        if (whole.starts_with("#include")) {
            if (const auto name = includedName(whole))
                load(folderOf(file) + *name, loading);
            continue;
        }
        const std::string_view line = trimmed(whole.substr(0, commentStart(whole)));
        if (line.starts_with('[')) {
            const auto close = line.find(']');
            if (close == std::string_view::npos)
                continue;
            const std::string name(trimmed(line.substr(1, close - 1)));
            // The index stored is the place the section is about to take, so the push below must
            // follow before anything else is added to the list.
            const auto [place, added] = byFoldedName_.emplace(foldAsciiCase(name), sections_.size());
            if (!added) {
                current = kNoSection; // a second definition: the game stops on it; the first one counts
                continue;
            }
            current = sections_.size();
            sections_.push_back({ name, parentsOf(line.substr(close + 1)), {}, file });
            continue;
        }
        const auto equals = line.find('=');
        if (current == kNoSection || equals == std::string_view::npos)
            continue;
        const std::string key(trimmed(line.substr(0, equals)));
        if (key.empty())
            continue;
        // The value is cut from the uncut line; the first "=" is the same one, as the line without
        // its comment is a prefix of it.
        std::string value = cleanValue(profile::valueAsRead(whole.substr(whole.find('=') + 1)));
        auto& keys = sections_[current].keys;
        // A repeated key keeps its first place and spelling: a=1, b=2, A=3 leaves a=3, b=2.
        auto own = std::find_if(
            keys.begin(), keys.end(), [&](const TreeKey& k) { return equalsIgnoreAsciiCase(k.name, key); });
        if (own != keys.end())
            own->value = std::move(value);
        else
            keys.push_back({ key, std::move(value) });
    }
    loading.pop_back();
}

// The list no longer grows once the constructor is done, so the pointer, like the origin in an
// effective value, holds as long as the tree.
const TreeSection* SectionTree::find(std::string_view name) const
{
    const auto it = byFoldedName_.find(foldAsciiCase(name));
    return it == byFoldedName_.end() ? nullptr : &sections_[it->second];
}

const TreeKey* SectionTree::ownKey(const TreeSection& section, std::string_view key)
{
    const auto it = std::find_if(section.keys.begin(), section.keys.end(),
        [&](const TreeKey& k) { return equalsIgnoreAsciiCase(k.name, key); });
    return it == section.keys.end() ? nullptr : &*it;
}

std::optional<EffectiveValue> SectionTree::effective(const TreeSection& section, std::string_view key) const
{
    std::vector<const TreeSection*> visiting;
    return lookUp(section, key, visiting);
}

std::optional<EffectiveValue> SectionTree::lookUp(
    const TreeSection& section, std::string_view key, std::vector<const TreeSection*>& visiting) const
{
    if (const TreeKey* own = ownKey(section, key))
        return EffectiveValue { own->value, &section };
    if (std::find(visiting.begin(), visiting.end(), &section) != visiting.end())
        return std::nullopt; // a section that is its own ancestor
    visiting.push_back(&section);
    std::optional<EffectiveValue> found;
    // Backwards, ending at the first hit: for [x]:a,b with the key in both, b gives it and a is
    // not searched.
    for (auto parent = section.parents.rbegin(); parent != section.parents.rend() && !found; ++parent)
        if (const TreeSection* known = find(*parent))
            found = lookUp(*known, key, visiting);
    // Only the current path is marked, so an ancestor shared by two parents can be searched
    // through each.
    visiting.pop_back();
    return found;
}

std::vector<std::pair<std::string, EffectiveValue>> SectionTree::effectiveKeys(const TreeSection& section) const
{
    std::vector<std::pair<std::string, EffectiveValue>> keys;
    std::vector<const TreeSection*> visiting;
    collect(section, keys, visiting);
    return keys;
}

void SectionTree::collect(const TreeSection& section, std::vector<std::pair<std::string, EffectiveValue>>& keys,
    std::vector<const TreeSection*>& visiting) const
{
    if (std::find(visiting.begin(), visiting.end(), &section) != visiting.end())
        return; // a section that is its own ancestor
    visiting.push_back(&section);
    // Overwrites in place: with k=1 in the first parent, k=2 in the second and k=3 in the section
    // itself, k ends as 3 where the first parent put it.
    const auto set = [&keys](const std::string& name, EffectiveValue value) {
        auto it = std::find_if(
            keys.begin(), keys.end(), [&](const auto& entry) { return equalsIgnoreAsciiCase(entry.first, name); });
        if (it != keys.end())
            it->second = std::move(value);
        else
            keys.emplace_back(name, std::move(value));
    };
    for (const std::string& parentName : section.parents)
        if (const TreeSection* parent = find(parentName)) {
            // Gathered in its own list, so that each name reaches the result once per parent, with
            // the value that parent settled on.
            std::vector<std::pair<std::string, EffectiveValue>> inherited;
            collect(*parent, inherited, visiting);
            for (auto& [name, value] : inherited)
                set(name, std::move(value));
        }
    // Own keys go last because the last one set wins.
    for (const TreeKey& key : section.keys)
        set(key.name, { key.value, &section });
    visiting.pop_back();
}

} // namespace quillet
