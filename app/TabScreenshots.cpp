#include "app/TabScreenshots.h"

#include "app/MainWindow.h"
#include "items/Categories.h"

#include <QDir>
#include <QPixmap>
#include <QTabWidget>

namespace quillet
{

QStringList saveTabScreenshots(MainWindow& window, const QString& folder)
{
    QDir().mkpath(folder);
    QStringList written;
    for (Category category : kAllCategories) {
        const int index = static_cast<int>(category);
        window.tabs()->setCurrentIndex(index);
        const QString file = QDir(folder).filePath(
            QStringLiteral("page-%1-%2.png").arg(index + 1).arg(QLatin1String(categoryInfo(category).cliName)));
        if (window.grab().save(file))
            written << file;
    }
    return written;
}

} // namespace quillet
