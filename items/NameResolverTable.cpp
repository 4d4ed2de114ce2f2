/*
 * Supplies the fixed cell and table names that NameResolver works from. Weapon slots name two
 * published id lists and no files; the other categories leave the id lists null and name their
 * files instead. The section cells are the same as in the record reader layouts, so one index
 * addresses a name and its record.
 */
#include "items/NameResolverTable.h"

namespace quillet
{

namespace
{

constexpr const char* kWeaponTable = "text\\rus\\string_table_enc_weapons.xml";

} // namespace

const NameResolverDescriptor& slot1NameDescriptor()
{
    static const NameResolverDescriptor descriptor { kWeaponTable, "slot1_sec_name", "slot1_inv_name",
        "slot1_desc", nullptr, nullptr, "slot1_name", "slot1_description" };
    return descriptor;
}

const NameResolverDescriptor& slot2NameDescriptor()
{
    static const NameResolverDescriptor descriptor { kWeaponTable, "slot2_sec_name", "slot2_inv_name",
        "slot2_desc", nullptr, nullptr, "slot2_name", "slot2_description" };
    return descriptor;
}

const NameResolverDescriptor& ammoNameDescriptor()
{
    // The initialisers are positional: the two nulls stand for the id lists, which makes
    // NameResolver read inv_name and description from the sections.
    static const NameResolverDescriptor descriptor { kWeaponTable, "ammo_array", nullptr, nullptr, "ammo_files",
        "weapons.ltx", "ammo_name", "ammo_description" };
    return descriptor;
}

const NameResolverDescriptor& artefactNameDescriptor()
{
    static const NameResolverDescriptor descriptor { "text\\rus\\string_table_enc_zone.xml", "af_array", nullptr,
        nullptr, "af_files", "artefacts.ltx", "af_name", "af_description" };
    return descriptor;
}

const NameResolverDescriptor& outfitNameDescriptor()
{
    static const NameResolverDescriptor descriptor { "text\\rus\\string_table_outfit.xml", "out_array", nullptr,
        nullptr, "out_files", "outfit.ltx", "out_name", "out_description" };
    return descriptor;
}

} // namespace quillet
