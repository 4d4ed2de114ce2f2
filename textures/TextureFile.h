#pragma once
// Where the program finds the two textures it cuts icons from, and reading
// them. A real unpacked game keeps them as DDS files under
// gamedata\textures\ui; a user who converted them can put JPEG copies into the
// program's data folder instead.

#include "textures/RgbaImage.h"

#include <memory>
#include <string>
#include <string_view>

namespace quillet
{

// The inventory icons on the 50-pixel grid, and the full outfit figures.
constexpr std::string_view kEquipmentTexture = "ui_icon_equipment";
constexpr std::string_view kNpcTexture = "ui_icons_npc";

struct TextureSources {
    // The game folder as `gamepath` holds it, ending in a separator.
    std::string gamePath;
    // What goes before "data\": empty for the current directory (the editor's
    // own folder), the program's folder for the command line.
    std::string programFolder;
};

// The file a texture is read from: the game's own
// gamedata\textures\ui\<name>.dds (in any letter case), else
// data\<name>.jpg beside the program; empty when neither exists.
std::string findTextureFile(const TextureSources& sources, std::string_view name);

struct LoadedTexture {
    // Never null; empty when there is no file or it gave no picture.
    std::shared_ptr<const RgbaImage> image;
    // The file read, empty when there was none (the icon boxes then stay empty
    // without a word).
    std::string file;
    // Why the file gave no picture (UTF-8), empty when it did.
    std::string problem;
};

// Reads and decodes the texture. A file is decoded once per version: while the
// picture of a file is still in use, loading the unchanged file again gives
// the same picture. A file changed within the last two seconds is always read
// again, as its time stamp may not show a second change.
LoadedTexture loadTexture(const TextureSources& sources, std::string_view name);

} // namespace quillet
