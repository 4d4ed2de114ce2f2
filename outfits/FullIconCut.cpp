#include "outfits/FullIconCut.h"

namespace quillet
{

namespace
{

constexpr int kFullIconWidth = 128;
constexpr int kFullIconHeight = 320;
// The texture description counts y from a point 384 pixels above the top of
// the NPC texture.
constexpr double kTextureTopOffset = 384;

} // namespace

std::optional<TextureCut> fullIconCut(const StringList& iconNpc, std::string_view name)
{
    // An empty name comes from an outfit without full_icon_name; it must not
    // pick an entry whose identifier happens to be empty.
    if (name.empty())
        return std::nullopt;
    for (const std::string& entry : iconNpc) {
        const std::string_view view(entry);
        const auto identifierEnd = view.find(';');
        if (identifierEnd == std::string_view::npos || view.substr(0, identifierEnd) != name)
            continue;
        const std::string_view coordinates = view.substr(identifierEnd + 1);
        const auto xEnd = coordinates.find(';');
        const std::string_view x = coordinates.substr(0, xEnd);
        const std::string_view y
            = xEnd == std::string_view::npos ? std::string_view {} : coordinates.substr(xEnd + 1);
        return TextureCut { textToInteger(x), roundHalfEven(textToReal(y) - kTextureTopOffset), kFullIconWidth,
            kFullIconHeight };
    }
    return std::nullopt;
}

} // namespace quillet
