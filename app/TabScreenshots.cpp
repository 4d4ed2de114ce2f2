#include "app/TabScreenshots.h"

#include "app/MainWindow.h"
#include "items/Categories.h"
#include "items/widgets/ItemPage.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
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
        // A filled table shows how its rows and columns look; it writes nothing.
        if (ItemPage* page = window.page(index))
            page->button(ItemPage::InsertAll)->click();
        const QString file = QDir(folder).filePath(
            QStringLiteral("page-%1-%2.png").arg(index + 1).arg(QLatin1String(categoryInfo(category).cliName)));
        if (window.grab().save(file))
            written << file;
    }
    return written;
}

} // namespace quillet
