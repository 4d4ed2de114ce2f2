#include "weapons/WeaponSections.h"

#include "core/TData.h"
#include "items/SectionTree.h"

#include <algorithm>
#include <map>

namespace quillet
{

namespace
{

std::string effectiveText(const SectionTree& tree, const TreeSection& section, const char* key)
{
    const auto value = tree.effective(section, key);
    return value ? value->value : std::string();
}

} // namespace

WeaponSlots weaponSectionsBySlot(const std::string& weaponsLtx)
{
    const SectionTree tree(weaponsLtx);
    // The slot of every weapon section, by its place in the tree.
    std::map<const TreeSection*, int> slotOf;
    for (const TreeSection& section : tree.sections()) {
        const auto slot = tree.effective(section, "slot");
        if (!slot || effectiveText(tree, section, "inv_name").empty())
            continue;
        const std::int32_t value = textToInteger(slot->value);
        if (value == 1 || value == 2)
            slotOf[&section] = value;
    }
    // A variant's base: the first parent that is a weapon of the same slot,
    // followed up to a weapon that derives from none.
    const auto baseOf = [&](const TreeSection* section) {
        for (int depth = 0; depth < 64; ++depth) {
            const TreeSection* next = nullptr;
            for (const std::string& parentName : section->parents) {
                const TreeSection* parent = tree.find(parentName);
                if (parent && slotOf.count(parent) && slotOf[parent] == slotOf[section]) {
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
    for (const TreeSection& base : tree.sections()) {
        if (!slotOf.count(&base) || baseOf(&base) != &base)
            continue;
        auto& list = slots[slotOf[&base]];
        for (const TreeSection& section : tree.sections())
            if (slotOf.count(&section) && baseOf(&section) == &base)
                list.push_back({ section.file, section.name, effectiveText(tree, section, "inv_name"),
                    effectiveText(tree, section, "description") });
    }
    return slots;
}

} // namespace quillet
