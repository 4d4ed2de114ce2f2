// quillet-cli writes the very picture the editor shows: the icon box of each
// page, and the outfit page's full icon window.

#include "ItemPageFixture.h"
#include "TestTextures.h"

#include "items/widgets/IconBox.h"
#include "items/widgets/NpcTextureLoader.h"
#include "outfits/widgets/FullIconWindow.h"
#include "support/RunCli.h"

#include <gtest/gtest.h>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

// The picture quillet-cli writes, in the format of the editor's pictures.
QImage cliPicture(const fs::path& game, const std::string& command)
{
    TempFolder out;
    const fs::path png = out.path() / "picture.png";
    std::vector<std::string> arguments { "--game", game.string() };
    for (const auto& word : test::words(command))
        arguments.push_back(word);
    arguments.push_back(png.string());
    const CliResult result = runCli(arguments);
    EXPECT_EQ(result.status, 0) << command;
    return QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGBA8888);
}

// The PNG file carries a colour space that the editor's pictures leave open.
bool samePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

TEST(IconCommandPictureTest, IconIsWhatThePagesIconBoxShows)
{
    for (Category category : kAllCategories) {
        const char* name = categoryInfo(category).cliName;
        OpenPage open(category);
        open.select(1);
        const QImage shown = open.page.iconBox()->picture();
        ASSERT_FALSE(shown.isNull()) << name;

        const QImage written = cliPicture(open.folders.game.path(), std::string("icon ") + name + " 1");

        EXPECT_TRUE(samePixels(written, shown)) << name;
    }
}

TEST(IconCommandPictureTest, FullIconIsWhatTheWindowShows)
{
    OpenPage open(Category::Outfit);
    NpcTextureLoader loader(open.cells);
    loader.load();
    filledTexture(open.cells.cell("ui_npc"));
    open.select(3);
    emit open.page.iconBox()->clicked();
    const QImage shown = open.fullIcon->window()->picture();
    open.fullIcon->window()->hide();
    ASSERT_FALSE(shown.isNull());

    EXPECT_TRUE(samePixels(cliPicture(open.folders.game.path(), "fullicon 3"), shown));
}

} // namespace
} // namespace quillet::test
