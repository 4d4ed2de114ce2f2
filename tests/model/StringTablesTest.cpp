// The string tables as the game reads them: the list localization.ltx names,
// the first definition of an id winning, XML fragments spliced in where an
// `#include` line stands, and character references and entities decoded.

#include "core/FileCache.h"
#include "core/NamedCells.h"
#include "core/Paths.h"
#include "items/StringTableFiles.h"
#include "items/StringTableLoader.h"
#include "items/XmlEntities.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quillet
{
namespace
{

using test::TempFolder;
using test::writeBytes;

std::string entry(const std::string& id, const std::string& text)
{
    return "\t<string id=\"" + id + "\">\r\n\t\t<text>" + text + "</text>\r\n\t</string>\r\n";
}

std::string table(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1251\" ?>\r\n<string_table>\r\n" + entries
        + "</string_table>\r\n";
}

TEST(StringTablesTest, EntitiesAndCharacterReferencesAreDecodedOnce)
{
    const std::pair<std::string, std::string> cases[] = {
        { "Flash &amp; Co", "Flash & Co" }, { "&lt;b&gt; &quot;q&quot; &apos;a&apos;", "<b> \"q\" 'a'" },
        { "&#1055;&#x43E;", "\xCF\xEE" }, // "По" in Windows-1251, decimal and hexadecimal
        { "&#65;&#X42;", "AB" }, { "&amp;amp;", "&amp;" }, // decoded once, not again
        { "AT&T; R&D", "AT&T; R&D" }, // no entity
        { "&unknown; &#; &#x; &#0;", "&unknown; &#; &#x; &#0;" },
        { "&#x1F600;", "&#x1F600;" }, // no Windows-1251 byte for it: kept as written
        { "tail &amp", "tail &amp" },
        { "\xCF\xF0\xE8\xE2\xE5\xF2", "\xCF\xF0\xE8\xE2\xE5\xF2" }, // Cyrillic bytes untouched
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(decodeXmlEntities(text), expected) << text;
}

// A first game whose localization.ltx lists two tables; the first includes
// a fragment from a subfolder, named in other letter case, which includes the
// first table again (a cycle the game would never leave) and a missing file.
struct LocalizedGame {
    TempFolder game;
    CellStore cells;
    LocalizedGame()
    {
        const auto config = game.path() / "gamedata/config";
        writeBytes(config / "localization.ltx",
            "[string_table]\r\nlanguage = rus ; the folder of the texts\r\nfiles = first, second\r\n");
        const auto text = config / "text/rus";
        writeBytes(text / "first.xml",
            table(entry("shared", "from first") + "#include \"Parts\\FRAGMENT.xml\"\r\n"
                + entry("after_include", "still read")));
        writeBytes(text / "parts/fragment.xml",
            "#include \"first.xml\"\r\n#include \"gone.xml\"\r\n"
                + entry("af_medusa", "&#171;Medusa&#187; &amp; co"));
        writeBytes(
            text / "second.xml", table(entry("shared", "from second") + entry("only_second", "&lt;second&gt;")));
        // The category table of a game without localization.ltx: not read here.
        writeBytes(text / "string_table_enc_zone.xml", table(entry("only_category", "category")));
        NamedCell(cells, "gamepath").write(game.gamePath());
    }
};

TEST(StringTablesTest, LocalizationListsTheTablesAndTheFirstDefinitionWins)
{
    LocalizedGame game;
    StringTableLoader loader(game.cells, "text\\rus\\string_table_enc_zone.xml");
    loader.load();
    const std::pair<const char*, std::optional<std::string>> ids[] = {
        { "shared", "from first" },
        { "af_medusa",
            "\xAB"
            "Medusa\xBB & co" }, // from the included fragment, decoded
        { "after_include", "still read" }, { "only_second", "<second>" }, { "only_category", std::nullopt },
        { "SHARED", std::nullopt }, // ids keep their letter case
    };
    for (const auto& [id, expected] : ids)
        EXPECT_EQ(loader.find(id), expected) << id;
    EXPECT_EQ(loader.idCount(), 4u);
}

TEST(StringTablesTest, WithoutLocalizationTheCategorysOwnTableIsRead)
{
    LocalizedGame game;
    std::filesystem::remove(game.game.path() / "gamedata/config/localization.ltx");
    StringTableLoader loader(game.cells, "text\\rus\\string_table_enc_zone.xml");
    loader.load();
    EXPECT_EQ(loader.find("only_category"), "category");
    EXPECT_EQ(loader.find("shared"), std::nullopt);
}

// The later games read every XML file of the language's folder, the one
// later in name order first, wherever the folder's letter case differs; one
// read batch looks the folder up once, and a language the program wrote
// within the batch is followed.
TEST(StringTablesTest, LaterGamesReadTheLanguageFolderInAnyLetterCase)
{
    const GameDescriptor& cop = gameDescriptor(GameId::Cop);
    const struct {
        const char* name;
        std::vector<const char*> files; // relative to the config root
        std::vector<std::string> expected; // the text folder's files, first read first
    } cases[] = {
        { "as written", { "text/rus/b.xml", "text/rus/A.XML", "text/rus/c.txt" }, { "b.xml", "A.XML" } },
        { "other case", { "Text/RUS/b.xml", "Text/RUS/a.xml" }, { "b.xml", "a.xml" } },
#ifndef _WIN32
        // Two folders where letter case counts: the one as written is read.
        { "empty as written, other case elsewhere", { "text/rus/c.txt", "TEXT/rus/a.xml" }, {} },
#endif
        { "missing", { "misc/outfit.ltx" }, {} },
    };
    for (const auto& c : cases) {
        TempFolder game;
        for (const char* file : c.files)
            writeBytes(game.path() / "gamedata/configs" / file, "");
        const std::string folder = configFile(game.gamePath(), cop, "text\\rus\\");
        std::vector<std::string> expected;
        for (const std::string& name : c.expected)
            expected.push_back(folder + name);
        fileCache::clear();
        const ReadBatch batch;
        EXPECT_EQ(stringTableFiles(game.gamePath(), cop, ""), expected) << c.name;
        EXPECT_EQ(stringTableFiles(game.gamePath(), cop, ""), expected) << c.name;
    }

    TempFolder game;
    writeBytes(game.path() / "gamedata/configs/text/rus/st_rus.xml", "");
    writeBytes(game.path() / "gamedata/configs/text/eng/st_eng.xml", "");
    const std::string localization = configFile(game.gamePath(), cop, "localization.ltx");
    const ReadBatch batch;
    EXPECT_EQ(stringTableFiles(game.gamePath(), cop, ""),
        std::vector<std::string> { configFile(game.gamePath(), cop, "text\\rus\\st_rus.xml") });
    ASSERT_TRUE(writeFileAtomic(localization, "[string_table]\r\nlanguage = eng\r\n"));
    EXPECT_EQ(stringTableFiles(game.gamePath(), cop, ""),
        std::vector<std::string> { configFile(game.gamePath(), cop, "text\\eng\\st_eng.xml") });
}

} // namespace
} // namespace quillet
