/*
 * Copies the section and name lists of every category into one map when constructed, so a lookup
 * only folds the section and probes, and later writes to those cells do not show.
 */
#include "items/SectionNames.h"

#include "core/AsciiCase.h"
#include "items/Categories.h"
#include "items/RecordReaderLayout.h"

namespace quillet
{

SectionNames::SectionNames(CellStore& cells)
{
    for (Category category : kAllCategories) {
        const StringList& sections = NamedCell(cells, recordReaderLayout(category).sectionListCell).list();
        const StringList& names = NamedCell(cells, categoryInfo(category).namesCell).list();
        // Stops at the shorter list: 5 sections with 3 names give 3 entries.
        for (std::size_t i = 0; i < sections.size() && i < names.size(); ++i)
            names_.try_emplace(foldAsciiCase(sections[i]), names[i]);
    }
}

std::string SectionNames::nameOf(std::string_view section) const
{
    const auto found = names_.find(foldAsciiCase(section));
    return found == names_.end() ? std::string() : found->second;
}

} // namespace quillet
