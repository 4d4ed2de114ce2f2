/*
 * Holds the key lists as text and turns them into KeyLine vectors, built together on the first
 * call of keyList and shared by later callers. Two numberings matter. A line's zero-based place in
 * its list is the channel its value is sent on, and the number after the semicolon is the place of
 * its edited value among the queued edits. Adding, removing or moving a line therefore shifts the
 * channels after it, which the icon channels and the receivers of the values depend on. Changing
 * the numbers must go together with the edit ranges in the record reader layouts.
 */
#include "items/KeyLists.h"

#include "core/Lines.h"
#include "core/TData.h"

namespace quillet
{

namespace
{

// Slot 1 weapons read the first 23 lines of the slot 2 list.
#define QUILLET_WEAPON_KEYS                                                                                       \
    "visual;\r\n"                                                                                                 \
    "inv_name;\r\n"                                                                                               \
    "description;\r\n"                                                                                            \
    "inv_grid_width;\r\n"                                                                                         \
    "inv_grid_height;\r\n"                                                                                        \
    "inv_grid_x;\r\n"                                                                                             \
    "inv_grid_y;\r\n"                                                                                             \
    "inv_weight;0\r\n"                                                                                            \
    "cost;1\r\n"                                                                                                  \
    "ammo_mag_size;2\r\n"                                                                                         \
    "ammo_class;\r\n"                                                                                             \
    "fire_dispersion_base;3\r\n"                                                                                  \
    "hit_power;4\r\n"                                                                                             \
    "hit_impulse;5\r\n"                                                                                           \
    "hit_type;\r\n"                                                                                               \
    "fire_distance;6\r\n"                                                                                         \
    "bullet_speed;7\r\n"                                                                                          \
    "rpm;8\r\n"                                                                                                   \
    "silencer_status;9\r\n"                                                                                       \
    "silencer_name;\r\n"                                                                                          \
    "silencer_x;\r\n"                                                                                             \
    "silencer_y;\r\n"                                                                                             \
    "zoom_enabled;"

constexpr const char* kStr1 = QUILLET_WEAPON_KEYS "\r\n"
                                                  "scope_status;10\r\n"
                                                  "grenade_launcher_status;11";

// The shared text ends without a line break, since the longer list adds its own before continuing.
// Ten keys carry a position here, matching the edit range 0 to 9 of slot 1.
constexpr const char* kStr2 = QUILLET_WEAPON_KEYS;

#undef QUILLET_WEAPON_KEYS

// The last line is read by the last game only (see GameDescriptor).
constexpr const char* kStr3 = "GroupControlSection;\r\n"
                              "discovery_dependency;\r\n"
                              "$spawn;\r\n"
                              "class;\r\n"
                              "cform;\r\n"
                              "visual;\r\n"
                              "description;\r\n"
                              "$prefetch;\r\n"
                              "cost;0\r\n"
                              "box_size;1\r\n"
                              "inv_name;\r\n"
                              "inv_name_short;\r\n"
                              "inv_weight;2\r\n"
                              "inv_grid_width;\r\n"
                              "inv_grid_height;\r\n"
                              "inv_grid_x;\r\n"
                              "inv_grid_y;\r\n"
                              "k_dist;3\r\n"
                              "k_disp;4\r\n"
                              "k_hit;5\r\n"
                              "k_impulse;6\r\n"
                              "k_pierce;7\r\n"
                              "impair;8\r\n"
                              "buck_shot;9\r\n"
                              "tracer;10\r\n"
                              "tracers_color_ID;11\r\n"
                              "wm_size;\r\n"
                              "explosive;12\r\n"
                              "can_be_unlimited;\r\n"
                              "k_air_resistance;13";

// The last line names the section that holds the outfit's immunities.
constexpr const char* kStr4 = "visual;\r\n"
                              "actor_visual;\r\n"
                              "ef_equipment_type;\r\n"
                              "inv_name;\r\n"
                              "description;\r\n"
                              "inv_weight;0\r\n"
                              "inv_grid_width;\r\n"
                              "inv_grid_height;\r\n"
                              "inv_grid_x;\r\n"
                              "inv_grid_y;\r\n"
                              "full_icon_name;\r\n"
                              "cost;1\r\n"
                              "full_scale_icon;\r\n"
                              "burn_protection;2\r\n"
                              "strike_protection;3\r\n"
                              "shock_protection;4\r\n"
                              "wound_protection;5\r\n"
                              "radiation_protection;6\r\n"
                              "telepatic_protection;7\r\n"
                              "chemical_burn_protection;8\r\n"
                              "explosion_protection;9\r\n"
                              "fire_wound_protection;10\r\n"
                              "immunities_sect;";

// The last line names the artefact's immunity section. Its position 7 is
// never filled by a save, which sends seven main edits, so it is never written.
constexpr const char* kArtefact = "visual;\r\n"
                                  "description;\r\n"
                                  "inv_name;\r\n"
                                  "inv_weight;0\r\n"
                                  "inv_grid_x;\r\n"
                                  "inv_grid_y;\r\n"
                                  "cost;1\r\n"
                                  "health_restore_speed;2\r\n"
                                  "radiation_restore_speed;3\r\n"
                                  "satiety_restore_speed;4\r\n"
                                  "power_restore_speed;5\r\n"
                                  "bleeding_restore_speed;6\r\n"
                                  "hit_absorbation_sect;7";

// Positions start again at 0 because immunity edits are queued in a list of their own. The nine
// lines fit both immunity edit ranges: 7 to 15 for artefacts and 11 to 19 for outfits. The first
// of them, edit 7 or edit 11, lands at position 0 and so belongs to burn_immunity. The channels do
// not start at 0: RowBuilder places them after the main keys, so burn_immunity is sent on channel
// 12 for an artefact and 22 for an outfit.
constexpr const char* kImmunity = "burn_immunity;0\r\n"
                                  "strike_immunity;1\r\n"
                                  "shock_immunity;2\r\n"
                                  "wound_immunity;3\r\n"
                                  "radiation_immunity;4\r\n"
                                  "telepatic_immunity;5\r\n"
                                  "chemical_burn_immunity;6\r\n"
                                  "explosion_immunity;7\r\n"
                                  "fire_wound_immunity;8";

// Splits the text into lines and each line at its first semicolon, keeping the order, because
// callers use the index in the result as the channel. "inv_weight;0" becomes the key inv_weight
// with position 0, while "visual;" becomes the key visual without a position.
std::vector<KeyLine> parseKeyList(const char* text)
{
    std::vector<KeyLine> keys;
    for (const std::string& line : splitLines(text)) {
        const std::size_t semicolon = line.find(';');
        // When a line has no semicolon, find returns npos and substr takes the whole line as the
        // key, which is then read-only.
        KeyLine key { line.substr(0, semicolon), std::nullopt };
        // Something must follow the semicolon. In "visual;" it stands at 6 and the length is 7, so
        // 7 < 7 fails and the position stays unset. An unset position is different from 0, which
        // is the first queued edit.
        if (semicolon != std::string::npos && semicolon + 1 < line.size())
            key.pendingPosition = static_cast<std::size_t>(textToInteger(line.substr(semicolon + 1)));
        keys.push_back(std::move(key));
    }
    return keys;
}

} // namespace

const std::vector<KeyLine>& keyList(KeyListName name)
{
    // The entries must stand in the order of KeyListName, since the enumerator's value is the
    // array index. Being static, the array is built once and the returned references stay valid
    // until the program ends.
    static const std::vector<KeyLine> lists[] = {
        parseKeyList(kStr1),
        parseKeyList(kStr2),
        parseKeyList(kStr3),
        parseKeyList(kStr4),
        parseKeyList(kArtefact),
        parseKeyList(kImmunity),
    };
    // The name is not range-checked: a new enumerator needs its own entry in the array above.
    return lists[static_cast<int>(name)];
}

} // namespace quillet
