#include "weapons/WeaponSections.h"

#include "core/TData.h"

#include <map>

namespace quillet
{

namespace
{

std::string effectiveText(const GameView& view, const GameSection& section, const char* key)
{
    const GameValue* value = view.value(section.name, key);
    return value ? shownValue(*value) : std::string();
}

} // namespace

WeaponSlots weaponSectionsBySlot(const GameView& view, const std::string& weaponsLtx)
{
    const std::vector<const GameSection*> sections = view.sectionsUnder(weaponsLtx);
    // The slot of every weapon section.
    std::map<const GameSection*, int> slotOf;
    for (const GameSection* section : sections) {
        const GameValue* slot = view.value(section->name, "slot");
        if (!slot || effectiveText(view, *section, "inv_name").empty())
            continue;
        const std::int32_t value = textToInteger(shownValue(*slot));
        if (value == 1 || value == 2)
            slotOf[section] = value;
    }
    // A variant's base: the first parent that is a weapon of the same slot,
    // followed up to a weapon that derives from none (a damaged file may name
    // parents in a ring: the walk is bounded).
    const auto baseOf = [&](const GameSection* section) {
        for (int depth = 0; depth < 64; ++depth) {
            const GameSection* next = nullptr;
            for (const std::string_view parentName : section->parents) {
                const GameSection* parent = view.section(parentName);
                if (parent && parent != section && slotOf.count(parent) && slotOf[parent] == slotOf[section]) {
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

    WeaponSlots slots;
    for (const GameSection* base : sections) {
        if (!slotOf.count(base) || baseOf(base) != base)
            continue;
        auto& list = slots[slotOf[base]];
        for (const GameSection* section : sections)
            if (slotOf.count(section) && baseOf(section) == base)
                list.push_back({ std::string(section->file), std::string(section->name),
                    effectiveText(view, *section, "inv_name"), effectiveText(view, *section, "description") });
    }
    return slots;
}

} // namespace quillet
