#include "app/TabScreenshots.h"

#include "app/MainWindow.h"
#include "items/Categories.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/QtBitmap.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace quillet
{

QStringList saveTabScreenshots(MainWindow& window, const QString& folder)
{
    QDir().mkpath(folder);
    // The icons as the user sees them, once their textures are decoded.
    for (const char* texture : { "ui_equip", "ui_npc" })
        if (QtBitmap* bitmap = textureOf(window.cells().cell(texture)))
            bitmap->waitUntilFilled();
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
