/*
 * Resolves a key from the item's own section first and falls back to the game view for what the
 * section inherits. Both reads share that fallback and differ in how they fetch own lines: a
 * single key is looked up in the file, several go through the view. The reader keeps the view it
 * first obtained, so its later answers come from that same view.
 */
#include "items/EffectiveValues.h"

#include "core/Lines.h"
#include "core/Profile.h"
#include "core/ProfileThroughView.h"

#include <algorithm>

namespace quillet
{

EffectiveValues::EffectiveValues(const GameDescriptor& game, std::string gamePath)
    : layout_(game.layout())
    , gamePath_(std::move(gamePath))
{
}

const GameView& EffectiveValues::view()
{
    if (!view_)
        view_ = currentGameView(layout_, gamePath_);
    return *view_;
}

EffectiveValue EffectiveValues::read(const std::string& file, const std::string& section, std::string_view key)
{
    if (section.empty())
        return {};
    // Presence decides, not content: a found but empty text is returned as the item's own value.
    if (auto own = profile::findText(file, section, key))
        return { cleanValueOf(std::move(*own)), {}, {} };
    return inherited(file, section, key);
}

void EffectiveValues::read(const std::string& file, const std::string& section,
    std::span<const std::string_view> keys, std::span<EffectiveValue> values)
{
    if (section.empty()) {
        // Overwrites whatever the caller's values held before.
        std::fill(values.begin(), values.end(), EffectiveValue {});
        return;
    }
    own_.resize(keys.size());
    findTextsThroughView(view(), file, section, keys, own_);
    for (std::size_t i = 0; i < keys.size(); ++i)
        values[i] = own_[i] ? EffectiveValue { cleanValueOf(std::move(*own_[i])), {}, {} }
                            : inherited(file, section, keys[i]);
}

EffectiveValue EffectiveValues::inherited(
    const std::string& file, const std::string& section, std::string_view key)
{
    const GameSection* item = view().sectionIn(section, file);
    if (!item)
        return {};
    // Asked by the view's name for the section, not the caller's spelling, so the comparison below
    // matches like with like.
    const GameValue* value = view().value(item->name, key);
    // A key line the profile does not count (one without "=") is the
    // section's own to the game: an empty value, not an inherited one.
    if (!value || value->section == item->name)
        return {};
    const GameSection* parent = view().section(value->section);
    return { shownValue(*value), std::string(parent ? parent->spelling() : value->section),
        std::string(value->file) };
}

std::string EffectiveValues::fileOf(const std::string& section, const std::string& fallback)
{
    // An empty name skips the view altogether.
    const GameSection* found = section.empty() ? nullptr : view().section(section);
    return found ? std::string(found->file) : fallback;
}

} // namespace quillet
