/*
 * Builds what the item page tests run on: temporary copies of the game and of the program's data,
 * then cells, model, reader and page joined by signals and callbacks. A selected row makes the
 * page ask the reader for a record, and the values come back through onValue. The current
 * directory belongs to the whole process, so it is changed on construction and put back on
 * destruction.
 */
#include "ItemPageFixture.h"

#include "TestTextures.h"
#include "app/PageDescriptors.h"

#include <QListWidget>
#include <QPainter>

namespace fs = std::filesystem;

namespace quillet::test
{

QColor cellColour(int column, int row)
{
    // Columns and rows 0 to 19 give at most 19 * 12 = 228, so the modulo does not wrap inside the
    // grid and no two cells share a colour.
    return QColor((column * 12) % 256, (row * 12) % 256, 200);
}

QImage gridTexture()
{
    QImage texture(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&texture);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column)
            painter.fillRect(column * 50, row * 50, 50, 50, cellColour(column, row));
    return texture;
}

GameFolders::GameFolders(const fs::path& gameSource)
    : previousFolder(fs::current_path())
{
    game.copyFrom(gameSource);
    fs::create_directories(program.path() / "data");
    fs::copy(QUILLET_DATA_DIR, program.path() / "data", fs::copy_options::recursive);
    // The game's own texture, exact, in place of the sample's drawing.
    saveDds(
        gridTexture(), game.path() / "gamedata" / "textures" / "ui" / "ui_icon_equipment.dds", DdsFormat::Bgr24);
    fs::current_path(program.path());
}

GameFolders::~GameFolders()
{
    // Runs before the TempFolder members are destroyed, so the process has left the program folder
    // by then.
    fs::current_path(previousFolder);
}

// Members are built in the header's order. The folders come first, because the comma expression
// stores their game path in the cells before the model receives them.
OpenPage::OpenPage(Category category, const fs::path& game, ItemPage::Start start)
    : folders(game)
    , model((cells.cell("gamepath") = TData(folders.game.gamePath()), cells))
    , reader(cells, category)
    , page(cells, category, pageDescriptor(category), nullptr, start)
{
    if (category == Category::Outfit)
        fullIcon = new OutfitFullIcon(cells, page);
    model.runStart();
    if (category != Category::Artefact) {
        // The artefact page publishes the equipment texture at start; here the
        // other pages get the same one.
        cells.cell("ui_equip") = bitmapValue(gridTexture());
    }
    QObject::connect(&page, &ItemPage::readItem, [this](const TData& index) { reader.readItem(index); });
    QObject::connect(&page, &ItemPage::pendingEdit, [this](const TData& edit) { reader.queueEdit(edit); });
    reader.onValue = [this](const TData& value) { page.receiveRecordValue(value); };
    page.setImmunitySectionSource([this] { return reader.immunitySection(); });
    page.load();
    // The artefact page's worker has decoded the texture before the user can pick an item.
    filledTexture(cells.cell("ui_equip"));
}

int OpenPage::row(const char* name) const
{
    const auto found = page.itemList()->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    return found.isEmpty() ? -1 : page.itemList()->row(found.front());
}

void OpenPage::select(int row)
{
    page.itemList()->setCurrentRow(row);
}

std::string OpenPage::configFile(const std::string& relative) const
{
    return folders.game.gamePath() + "gamedata\\config\\" + relative;
}

} // namespace quillet::test
