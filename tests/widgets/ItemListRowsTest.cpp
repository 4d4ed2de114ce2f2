// An item list lays its rows out from the first row's height where every
// name is one line: it must look as the list that measures every row does.

#include "ItemPageFixture.h"

#include "support/TempFolder.h"

#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quillet::test
{
namespace
{

namespace fs = std::filesystem;

TEST(ItemListRows, LookAsRowsMeasuredOneByOne)
{
    const std::string cp1251Zhe = "\xC6";
    const struct {
        const char* what;
        const char* id; // the ammunition name changed, nullptr for none
        std::string text; // put before the name
        bool lineBreak;
    } cases[] = {
        { "the sample's names", nullptr, "", false },
        { "a long name", "ammo-9x18-pmm", std::string(60, '\xC6'), false },
        { "an empty name first", "ammo-9x18-fmj", "", false },
        { "a name of two lines first", "ammo-9x18-fmj", cp1251Zhe + "\r\n", true },
        { "a name of two lines further down", "ammo-9x18-pmm", cp1251Zhe + "\n", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder game;
        game.copyFrom(sampleGame());
        const fs::path names = game.path() / "gamedata/config/text/rus/string_table_enc_weapons.xml";
        if (c.id) {
            std::string bytes = readBytes(names);
            const std::string head = std::string("<string id=\"") + c.id + "\">";
            const std::size_t text = bytes.find("<text>", bytes.find(head)) + 6;
            if (c.text.empty())
                bytes.erase(text, bytes.find("</text>", text) - text);
            else
                bytes.insert(text, c.text);
            writeBytes(names, bytes);
        }
        OpenPage open(Category::Ammo, game.path());
        QListWidget& list = *open.page.itemList();
        bool shownBroken = false;
        for (int row = 0; row < list.count(); ++row)
            shownBroken = shownBroken || list.item(row)->text().contains(QLatin1Char('\n'));
        ASSERT_EQ(shownBroken, c.lineBreak);

        open.page.show();
        QApplication::processEvents();
        const QImage shown = list.grab().toImage();
        list.setUniformItemSizes(false);
        QApplication::processEvents();
        EXPECT_EQ(shown, list.grab().toImage());
        open.page.hide();
    }
}

} // namespace
} // namespace quillet::test
