/*
 * Checks the Russian wording shown when a file cannot be written or an include was left out. Write
 * results of each kind go through writeFailureText, and a GamePathBox turns the list in a shared
 * cell into its tool tip.
 */
#include "items/widgets/WriteFailureText.h"
#include "app/GamePathBox.h"
#include "app/Translations.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace quillet::test
{
namespace
{

// The system's own numbers for a refused access and a full disk.
#ifdef _WIN32
constexpr int kAccessDenied = ERROR_ACCESS_DENIED;
constexpr int kDiskFull = ERROR_DISK_FULL;
#else
constexpr int kAccessDenied = EACCES;
constexpr int kDiskFull = ENOSPC;
#endif

TEST(WriteFailureTextTest, EveryFailureIsToldInRussian)
{
    // Installed before the cases are built, since the two system errors are expected in Qt's
    // translated words.
    installQtRussianTranslation(*QApplication::instance());
    const std::pair<WriteResult, QString> cases[] = {
        { WriteResult::failed(WriteFailure::Busy, "busy"), QStringLiteral("файл занят другой программой") },
        { WriteResult::failed(WriteFailure::ReadOnly, "ro"), QStringLiteral("файл только для чтения") },
        { WriteResult::failed(WriteFailure::NotAFile, "dir"), QStringLiteral("на месте файла находится папка") },
        { WriteResult::failed(WriteFailure::OutsideGame, "out"),
            QStringLiteral("файл или ссылка ведёт за пределы папки игры") },
        // The system's errors in the words of Qt's own Russian translation.
        { WriteResult::systemFailure(kAccessDenied, "x"), QStringLiteral("Доступ запрещён") },
        { WriteResult::systemFailure(kDiskFull, "x"), QStringLiteral("Нет свободного места на устройстве") },
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(writeFailureText(result), text) << result.reason;
    // A successful write has no text, so callers can tell success by emptiness.
    EXPECT_TRUE(writeFailureText(WriteResult::done()).isEmpty());
}

TEST(WriteFailureTextTest, TheGamePathBoxListsTheSkippedIncludesInItsToolTip)
{
    CellStore cells;
    QWidget form;
    GamePathBox box(cells, &form);
    box.showSkippedIncludes();
    // With the cell still unset the tool tip stays empty, without even the heading.
    EXPECT_TRUE(box.toolTip().isEmpty());

    auto lines = std::make_shared<StringList>(StringList { "#include \"..\\..\\out\\w_x.ltx\"" });
    // The box was built on this same store, so a second call is enough to pick up the new list.
    cells.cell("outside_includes") = TData(lines);
    box.showSkippedIncludes();
    EXPECT_EQ(box.toolTip(),
        QStringLiteral("Пропущены включения, ведущие за пределы папки игры:\n#include \"..\\..\\out\\w_x.ltx\""));
}

} // namespace
} // namespace quillet::test
