#pragma once
// An item page on a copy of a game, wired to its record reader as the main
// window wires it, with the program's data folder as the current directory.

#include "app/OutfitFullIcon.h"
#include "items/GameModel.h"
#include "items/RecordReader.h"
#include "items/widgets/ItemPage.h"
#include "support/TempFolder.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

namespace quillet::test
{

// The colour of each 50-pixel cell of the test texture tells where a cut came from.
QColor cellColour(int column, int row);
QImage gridTexture();

struct GameFolders {
    explicit GameFolders(const std::filesystem::path& game);
    ~GameFolders();
    TempFolder game;
    TempFolder program; // holds data\ with the table files
    std::filesystem::path previousFolder;
};

class OpenPage
{
public:
    explicit OpenPage(Category category, const std::filesystem::path& game = sampleGame(),
        ItemPage::Start start = ItemPage::Start::Covered);

    // The list row of the item with this display name (UTF-8), −1 if none.
    int row(const char* name) const;
    // Selects a list row as the user does.
    void select(int row);
    // A game file of the copy by its path under gamedata\config.
    std::string configFile(const std::string& relative) const;

    GameFolders folders;
    CellStore cells;
    GameModel model;
    RecordReader reader;
    ItemPage page;
    OutfitFullIcon* fullIcon = nullptr; // the outfit page's, as the main window attaches it
};

} // namespace quillet::test
