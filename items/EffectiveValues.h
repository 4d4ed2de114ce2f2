#pragma once
// An item's values as the game takes them: the key's own line in the item's
// section, read from the file that defines the section, or else the value the
// section inherits from its parents, wherever the game's load puts them. A
// single key's read asks the game view only for a key the section lacks, once
// per reader.

#include "core/GameView.h"
#include "items/GameDescriptor.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet
{

struct EffectiveValue {
    std::string text; // cleaned as a current-value field shows it
    // Where an inherited value comes from (the section as its head spells
    // it, and its file); both empty for an own value or none.
    std::string fromSection;
    std::string fromFile;

    bool inherited() const { return !fromSection.empty(); }
};

class EffectiveValues
{
public:
    EffectiveValues(const GameDescriptor& game, std::string gamePath);

    // The key of the section in that file; empty when neither the section
    // nor an ancestor gives it. Inheritance counts only where the game's load
    // has this file's section as the one it uses.
    EffectiveValue read(const std::string& file, const std::string& section, std::string_view key);
    // The same for several keys of the section, into the value of the same
    // place (values holds one per key): its own lines are looked up once for
    // all of them, in the game view's parse of the file where it can be (the
    // names of every item at start).
    void read(const std::string& file, const std::string& section, std::span<const std::string_view> keys,
        std::span<EffectiveValue> values);

    // The file whose section of that name the game uses, or the fallback when
    // the game's load has none.
    std::string fileOf(const std::string& section, const std::string& fallback);

private:
    const GameView& view();
    // A key the section has no own line of, from its ancestors.
    EffectiveValue inherited(const std::string& file, const std::string& section, std::string_view key);

    GameLayout layout_;
    std::string gamePath_;
    std::shared_ptr<const GameView> view_;
    // The own lines read over several keys, kept from one read to the next.
    std::vector<std::optional<std::string>> own_;
};

} // namespace quillet
