#include "weapons/WeaponSections.h"

#include "core/TData.h"

#include <unordered_map>

namespace quillet
{

namespace
{

std::string effectiveText(const GameSection& section, const char* key)
{
    const GameValue* value = section.value(key);
    return value ? shownValue(*value) : std::string();
}

} // namespace

WeaponSlots weaponSectionsBySlot(const GameView& view, const std::string& weaponsLtx)
{
    const std::vector<const GameSection*> sections = view.sectionsUnder(weaponsLtx);
    // Every one of them is asked for its slot.
    const std::vector<std::optional<std::string_view>> slotLines = view.values(sections, "slot");
    // The slot of every weapon section.
    std::unordered_map<const GameSection*, int> slotOf;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!slotLines[i] || effectiveText(*sections[i], "inv_name").empty())
            continue;
        const std::int32_t value = textToInteger(shownValue(*slotLines[i]));
        if (value == 1 || value == 2)
            slotOf[sections[i]] = value;
    }
    const auto slotIn = [&](const GameSection* section) {
        const auto found = slotOf.find(section);
        return found == slotOf.end() ? 0 : found->second;
    };
    // A variant's base: the first parent that is a weapon of the same slot,
    // followed up to a weapon that derives from none (a damaged file may name
    // parents in a ring: the walk is bounded).
    const auto baseOf = [&](const GameSection* section) {
        const int slot = slotIn(section);
        for (int depth = 0; depth < 64; ++depth) {
            const GameSection* next = nullptr;
            for (const std::string_view parentName : section->parents()) {
                const GameSection* parent = view.section(parentName);
                if (parent && parent != section && slotIn(parent) == slot) {
                    next = parent;
                    break;
                }
            }
            if (!next)
                break;
            section = next;
        }
        return section;
    };
    // Each base's variants, in load order.
    std::unordered_map<const GameSection*, std::vector<const GameSection*>> variants;
    for (const GameSection* section : sections)
        if (slotOf.contains(section))
            variants[baseOf(section)].push_back(section);

    WeaponSlots slots;
    for (const GameSection* base : sections) {
        const auto found = variants.find(base);
        if (found == variants.end() || baseOf(base) != base)
            continue;
        auto& list = slots[slotOf[base]];
        for (const GameSection* section : found->second)
            list.push_back({ std::string(section->file), std::string(section->name),
                effectiveText(*section, "inv_name"), effectiveText(*section, "description") });
    }
    return slots;
}

} // namespace quillet
