#pragma once
// The sections of an LTX file and of every file it includes, read as the game
// reads them: `#include "name"` loads the named file (relative to the
// including file's folder) at its place, `[name]:parent1,parent2` makes a
// section inherit its parents' keys, a later parent overriding an earlier one
// and the section's own keys overriding both. With it the editor finds the
// value the game sees for any key of a section, and which section gives it.
//
// Comments start at ";" or "//" outside double quotes; a key given twice in
// a section counts with its last value; a key line without "=" defines no key
// (as the profile reads see it); an include that is missing or already being
// loaded is skipped. Values are kept as the record reader shows them: one pair
// of quotes around the whole value removed, comment cut, blanks then tabs
// trimmed.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillet
{

struct TreeKey {
    std::string name; // as written
    std::string value;
};

struct TreeSection {
    std::string name; // as written
    std::vector<std::string> parents;
    std::vector<TreeKey> keys; // own keys, each once, in the order they first appear
    std::string file; // the full path of the file that defines the section
};

struct EffectiveValue {
    std::string value;
    const TreeSection* origin; // the section whose own key gives the value
};

class SectionTree
{
public:
    // Loads the file (a full path in the game's form) and what it includes.
    explicit SectionTree(const std::string& file);
    SectionTree(const SectionTree&) = delete;
    SectionTree& operator=(const SectionTree&) = delete;

    // Every section in load order; a name defined again keeps its first place.
    const std::vector<TreeSection>& sections() const { return sections_; }
    // ASCII letters compared without case; null when the tree lacks it.
    const TreeSection* find(std::string_view name) const;

    // The value the game reads for the key: the section's own, else the one
    // its parents give (a later parent first, each with its own parents).
    std::optional<EffectiveValue> effective(const TreeSection& section, std::string_view key) const;
    // Every key the section has or inherits, with its effective value: the
    // parents' keys first, in the order the game fills them, then the own.
    std::vector<std::pair<std::string, EffectiveValue>> effectiveKeys(const TreeSection& section) const;

    static const TreeKey* ownKey(const TreeSection& section, std::string_view key);

private:
    void load(const std::string& file, std::vector<std::string>& loading);
    std::optional<EffectiveValue> lookUp(
        const TreeSection& section, std::string_view key, std::vector<const TreeSection*>& visiting) const;
    void collect(const TreeSection& section, std::vector<std::pair<std::string, EffectiveValue>>& keys,
        std::vector<const TreeSection*>& visiting) const;

    std::vector<TreeSection> sections_;
    std::unordered_map<std::string, std::size_t> byFoldedName_;
};

} // namespace quillet
