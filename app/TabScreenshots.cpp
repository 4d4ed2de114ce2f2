#include "app/TabScreenshots.h"

#include "app/MainWindow.h"

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <array>

namespace quillet
{

namespace
{

constexpr std::array<const char*, MainWindow::kPageCount> kCategoryNames
    = { "artefact", "outfit", "ammo", "slot1", "slot2" };

} // namespace

QStringList saveTabScreenshots(MainWindow& window, const QString& folder)
{
    QDir().mkpath(folder);
    QStringList written;
    for (int index = 0; index < MainWindow::kPageCount; ++index) {
        window.tabs()->setCurrentIndex(index);
        const QString file = QDir(folder).filePath(
            QStringLiteral("page-%1-%2.png").arg(index + 1).arg(QLatin1String(kCategoryNames[index])));
        if (window.grab().save(file))
            written << file;
    }
    return written;
}

} // namespace quillet
