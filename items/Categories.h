#pragma once
// The five item categories and what the item pages and the command line need
// to know about each of them, as one table of descriptors.

#include <optional>
#include <string_view>
#include <vector>

namespace quillet
{

// In the order of the main window's tabs.
enum class Category { Artefact, Outfit, Ammo, Slot1, Slot2 };

inline constexpr Category kAllCategories[] = {
    Category::Artefact,
    Category::Outfit,
    Category::Ammo,
    Category::Slot1,
    Category::Slot2,
};

// One of the K editable parameters of a category: the channel whose value
// the panel shows as its current value, and the edit index its new value is
// saved under.
struct DataPoint {
    int channel;
    int editIndex;
};

struct CategoryInfo {
    Category category;
    const char* cliName; // artefact outfit ammo slot1 slot2
    // Size K, in the panel's data-point order, which is the order of the
    // summary-table row.
    std::vector<DataPoint> dataPoints;
    const char* namesCell;
    const char* descriptionsCell;
    const char* tableFile; // relative to the program's folder
    const char* rowFormat; // %1 the name, %2 … %(K+1) the data points
};

const CategoryInfo& categoryInfo(Category category);

std::optional<Category> categoryByCliName(std::string_view name);

} // namespace quillet
