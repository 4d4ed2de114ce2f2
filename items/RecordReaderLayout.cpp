/*
 * Maps a category to its fixed reading layout by array index. Where there are immunity edits,
 * their range starts right after the main one: artefact edit 6 is a main edit, edit 7 the first
 * immunity edit.
 */
#include "items/RecordReaderLayout.h"

namespace quillet
{

namespace
{

// In the order of the enumeration.
const RecordReaderLayout kLayouts[] = {
    { KeyListName::Artefact, "af_array", "af_files", "artefacts.ltx", { 0, 6 }, EditRange { 7, 15 } },
    { KeyListName::Str4, "out_array", "out_files", "outfit.ltx", { 0, 10 }, EditRange { 11, 19 } },
    { KeyListName::Str3, "ammo_array", "ammo_files", "weapons.ltx", { 0, 13 }, std::nullopt },
    { KeyListName::Str2, "slot1_sec_name", "slot1", nullptr, { 0, 9 }, std::nullopt },
    { KeyListName::Str1, "slot2_sec_name", "slot2", nullptr, { 0, 11 }, std::nullopt },
};

} // namespace

const RecordReaderLayout& recordReaderLayout(Category category)
{
    return kLayouts[static_cast<int>(category)];
}

} // namespace quillet
