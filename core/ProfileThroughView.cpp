/*
 * Gets the file's current version and asks the view for the section's body in it; without either,
 * the keys are read by the ordinary profile lookup.
 */
#include "core/ProfileThroughView.h"

#include "core/FileCache.h"
#include "core/Profile.h"

namespace quillet
{

void findTextsThroughView(const GameView& view, std::string_view file, std::string_view section,
    std::span<const std::string_view> keys, std::span<std::optional<std::string>> values)
{
    if (const FileVersionRef version = fileCache::get(file))
        if (const auto body = view.profileBody(section, file, *version))
            return profile::findTextsInBody(*body, keys, values);
    profile::findTexts(file, section, keys, values);
}

} // namespace quillet
