/*
 * Passes argument lists to parseCommandLine and checks the options it returns, with no window
 * opened. The lists leave out the program's name, so their first entry is the first argument
 * proper.
 */
#include "app/CommandLine.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quillet::test
{
namespace
{

TEST(MainWindowCommandLineTest, OnlyAnExactFirstArgumentAsksForTheInformationBox)
{
    // The match is case-sensitive and untrimmed: "/ih " with its trailing space fails, and so does
    // "/ih" standing second after "--game".
    const std::vector<std::pair<QStringList, bool>> cases = {
        { { QStringLiteral("/ih") }, true },
        { { QStringLiteral("/ih"), QStringLiteral("--game"), QStringLiteral("/g") }, true },
        { {}, false },
        { { QStringLiteral("/IH") }, false },
        { { QStringLiteral("/Ih") }, false },
        { { QStringLiteral("/ih ") }, false },
        { { QStringLiteral("ih") }, false },
        { { QStringLiteral("x"), QStringLiteral("/ih") }, false },
        { { QStringLiteral("--game"), QStringLiteral("/ih") }, false },
    };
    for (const auto& [arguments, info] : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(parseCommandLine(arguments).showInfo, info);
    }
}

TEST(MainWindowCommandLineTest, GameAndGrabFoldersBecomeAbsolute)
{
    const StartOptions options = parseCommandLine({ QStringLiteral("--grab"), QStringLiteral("shots"),
        QStringLiteral("--game"), QStringLiteral("/games/zone") });
    // On Windows a folder from the root gets the current drive, and backslashes.
    EXPECT_EQ(options.gameFolder,
        QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("/games/zone"))));
    // Unlike the game folder, this one is compared with Qt's own forward slashes.
    EXPECT_EQ(options.grabFolder, QDir::current().absoluteFilePath(QStringLiteral("shots")));
    EXPECT_FALSE(options.showInfo);

    // With no value after it, the option leaves the folder unset.
    EXPECT_FALSE(parseCommandLine({ QStringLiteral("--game") }).gameFolder);
}

} // namespace
} // namespace quillet::test
