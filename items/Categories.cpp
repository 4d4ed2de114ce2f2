#include "items/Categories.h"

namespace quillet
{

namespace
{

const CategoryInfo kCategories[] = {
    { Category::Artefact, "artefact",
        // inv_weight, cost, five restore speeds, then the nine immunities.
        { { 3, 0 }, { 6, 1 }, { 7, 2 }, { 8, 3 }, { 9, 4 }, { 10, 5 }, { 11, 6 }, { 12, 7 }, { 13, 8 }, { 14, 9 },
            { 15, 10 }, { 16, 11 }, { 17, 12 }, { 18, 13 }, { 19, 14 }, { 20, 15 } },
        "af_name", "af_description", "data\\table_artefact.txt",
        "%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13;%14;%15;%16;%17" },
    { Category::Outfit, "outfit",
        // inv_weight, cost, nine protections, then the nine immunities.
        { { 5, 0 }, { 11, 1 }, { 13, 2 }, { 14, 3 }, { 15, 4 }, { 16, 5 }, { 17, 6 }, { 18, 7 }, { 19, 8 },
            { 20, 9 }, { 21, 10 }, { 22, 11 }, { 23, 12 }, { 24, 13 }, { 25, 14 }, { 26, 15 }, { 27, 16 },
            { 28, 17 }, { 29, 18 }, { 30, 19 } },
        "out_name", "out_description", "data\\table_outfit.txt",
        "%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13;%14;%15;%16;%17;%18;%19;%20;%21" },
    { Category::Ammo, "ammo",
        // The ammunition panel shows the weight first, then the box size,
        // then the cost; the rest follows the key list.
        { { 12, 2 }, { 9, 1 }, { 8, 0 }, { 17, 3 }, { 18, 4 }, { 19, 5 }, { 20, 6 }, { 21, 7 }, { 22, 8 },
            { 23, 9 }, { 24, 10 }, { 25, 11 }, { 27, 12 } },
        "ammo_name", "ammo_description", "data\\table_ammo.txt",
        "%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13;%14" },
    { Category::Slot1, "slot1",
        { { 7, 0 }, { 8, 1 }, { 9, 2 }, { 11, 3 }, { 12, 4 }, { 13, 5 }, { 15, 6 }, { 16, 7 }, { 17, 8 },
            { 18, 9 } },
        "slot1_name", "slot1_description", "data\\table_slot1.txt", "%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11" },
    { Category::Slot2, "slot2",
        { { 7, 0 }, { 8, 1 }, { 9, 2 }, { 11, 3 }, { 12, 4 }, { 13, 5 }, { 15, 6 }, { 16, 7 }, { 17, 8 },
            { 18, 9 }, { 23, 10 }, { 24, 11 } },
        "slot2_name", "slot2_description", "data\\table_slot2.txt", "%1;%2;%3;%4;%5;%6;%7;%8;%9;%10;%11;%12;%13" },
};

} // namespace

const CategoryInfo& categoryInfo(Category category)
{
    // The table lists the categories in the order of the enumeration.
    return kCategories[static_cast<int>(category)];
}

std::optional<Category> categoryByCliName(std::string_view name)
{
    for (const auto& info : kCategories)
        if (name == info.cliName)
            return info.category;
    return std::nullopt;
}

} // namespace quillet
