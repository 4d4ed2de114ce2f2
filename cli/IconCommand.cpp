// quillet-cli icon and fullicon: the pictures an item page's icon box and the
// outfit page's full icon window show, written as PNG files, so that icons can
// be checked without a window.

#include "cli/Commands.h"
#include "cli/Game.h"
#include "core/Cp1251.h"
#include "core/Paths.h"
#include "items/IconCut.h"
#include "items/IconRecord.h"
#include "items/RecordReader.h"
#include "outfits/FullIconCut.h"
#include "textures/PngEncoder.h"
#include "textures/TextureFile.h"

#include <iostream>

namespace quillet::cli
{

namespace
{

// The record of the item, or nothing (said on stderr) when the index names none.
std::optional<RecordValues> readRecord(StartedGame& game, Category category, const std::string& index)
{
    // The reader hands over its values through `onValue`, so the handler has to be set before
    // readItem. Each value is stored under its channel number, the integer it starts with.
    RecordReader reader(game.cells, category);
    RecordValues record;
    reader.onValue = [&](const TData& value) { record[value.toInteger()] = value.rest(); };
    // Passed as text: the reader takes a text of digits as an index.
    reader.readItem(TData(index));
    // An index that names no item brings no values, so an empty map is the sign of it.
    if (!record.empty())
        return record;
    std::cerr << "quillet-cli: there is no item " << index << '\n';
    return std::nullopt;
}

// The texture the pages would cut from, or nothing (said on stderr).
std::optional<LoadedTexture> readTexture(const Options& options, std::string_view name)
{
    const TextureSources sources { gameFolder(options), executableFolder() };
    LoadedTexture texture = loadTexture(sources, name);
    // Two failures are told apart here: an empty `file` means that neither place has the texture,
    // a `problem` that the file named there could not be used. The caller dereferences the image
    // without a check of its own, so both have to be ruled out first.
    if (texture.file.empty()) {
        std::cerr << "quillet-cli: no texture " << name << ": neither "
                  << cp1251ToUtf8(sources.gamePath + "gamedata\\textures\\ui\\" + std::string(name) + ".dds")
                  << " nor " << cp1251ToUtf8(sources.programFolder + "data\\" + std::string(name) + ".jpg")
                  << " exists\n";
        return std::nullopt;
    }
    if (!texture.problem.empty()) {
        std::cerr << "quillet-cli: " << cp1251ToUtf8(texture.file) << ": " << texture.problem << '\n';
        return std::nullopt;
    }
    return texture;
}

int writePicture(const RgbaImage& picture, const std::string& file)
{
    // The file is written only once the encoding has succeeded; a failure of either step gives the
    // same message and exit code 1.
    const auto png = encodePng(picture);
    if (!png || !writeFileAtomic(file, *png)) {
        std::cerr << "quillet-cli: could not write " << file << '\n';
        return 1;
    }
    return 0;
}

// The common end of both commands: load the texture, cut the rectangle over the page background,
// write the PNG. The result is the exit code of the command.
int cutAndWrite(
    const Options& options, std::string_view textureName, const TextureCut& cut, const std::string& file)
{
    const auto texture = readTexture(options, textureName);
    if (!texture)
        return 1;
    return writePicture(cutIcon(*texture->image, cut, kPageBackground), file);
}

} // namespace

int runIcon(const Options& options, const Arguments& arguments)
{
    // The count is checked before the first argument is touched, so a wrong count and an unknown
    // category both end in the usage line and exit code 2. Later failures return 1.
    const auto category = arguments.size() == 3 ? categoryByCliName(arguments[0]) : std::nullopt;
    if (!category) {
        std::cerr << "quillet-cli: usage: icon artefact|outfit|ammo|slot1|slot2 INDEX OUT.png (see --help)\n";
        return 2;
    }
    StartedGame game(options);
    const auto record = readRecord(game, *category, arguments[1]);
    if (!record)
        return 1;
    // The rectangle comes from the record's own values, so the record has to be read first;
    // without a width or height there is nothing to cut.
    const auto cut = iconCutOfRecord(*category, *record);
    if (!cut) {
        std::cerr << "quillet-cli: item " << arguments[1]
                  << " has no icon rectangle (its inv_grid_width or inv_grid_height is missing or 0)\n";
        return 1;
    }
    return cutAndWrite(options, kEquipmentTexture, *cut, arguments[2]);
}

int runFullIcon(const Options& options, const Arguments& arguments)
{
    if (arguments.size() != 2) {
        std::cerr << "quillet-cli: usage: fullicon INDEX OUT.png (see --help)\n";
        return 2;
    }
    StartedGame game(options);
    const auto record = readRecord(game, Category::Outfit, arguments[0]);
    if (!record)
        return 1;
    const std::string name = fullIconNameOfRecord(*record);
    // The start fills this cell, so it is looked up after `game` is built. The list may be null,
    // which then counts as no cut.
    const StringListRef& entries = game.cells.cell("icon_npc").list();
    const auto cut = entries ? fullIconCut(*entries, name) : std::nullopt;
    if (!cut) {
        // Both cases arrive here without a cut; the name tells whether the outfit lacks one or the
        // list has no entry for it.
        if (name.empty())
            std::cerr << "quillet-cli: outfit " << arguments[0] << " has no full_icon_name\n";
        else
            std::cerr << "quillet-cli: ui_icons_npc.xml has no texture line for " << cp1251ToUtf8(name) << '\n';
        return 1;
    }
    return cutAndWrite(options, kNpcTexture, *cut, arguments[1]);
}

} // namespace quillet::cli
