/*
 * Drives the main window as a user would, by tab, filter and button, and saves a picture at each
 * stop. A stop whose page, chart or window is not there is skipped, and a file name is returned
 * only once its save has succeeded.
 */
#include "app/WindowScreenshots.h"

#include "app/ChangesWindow.h"
#include "app/MainWindow.h"
#include "items/Categories.h"
#include "items/widgets/ColumnChartWindow.h"
#include "items/widgets/ItemPage.h"
#include "items/widgets/ListFilter.h"
#include "items/widgets/SummaryTable.h"

#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

namespace quillet
{

namespace
{

constexpr int kDamageColumn = 5; // "урон" of the rifle table

} // namespace

QStringList saveWindowScreenshots(MainWindow& window, const QString& folder)
{
    QDir().mkpath(folder);
    QStringList written;
    auto save = [&](QWidget& widget, const char* name) {
        const QString file = QDir(folder).filePath(QLatin1String(name));
        if (widget.grab().save(file))
            written << file;
    };

    const int rifles = static_cast<int>(Category::Slot2);
    window.tabs()->setCurrentIndex(rifles);
    if (ItemPage* page = window.page(rifles)) {
        // The cast gives null for anything but a column chart, and then only the chart's picture
        // is left out.
        if (auto* chart = qobject_cast<ColumnChartWindow*>(page->table()->showColumnChart(kDamageColumn))) {
            if (chart->savePng(QDir(folder).filePath(QStringLiteral("chart-slot2.png"))))
                written << QDir(folder).filePath(QStringLiteral("chart-slot2.png"));
            chart->close();
        }
        page->listFilter()->setText(QStringLiteral("ан"));
        save(window, "page-5-slot2-filtered.png");
        // Clears the filter again so that the list is whole for whatever uses the window next.
        page->listFilter()->setText(QString());
    }

    window.changesButton()->click();
    // Asked for only after the click, which is what opens the window.
    if (ChangesWindow* changes = window.changesWindow()) {
        save(*changes, "changes.png");
        changes->close();
    }
    return written;
}

} // namespace quillet
