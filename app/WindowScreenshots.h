#pragma once
// Pictures of what the summary table, the item list and "Изменения…" open,
// for checking them without a screen (works on the offscreen platform).

#include <QString>
#include <QStringList>

namespace quillet
{

class MainWindow;

// On the rifle tab, whose table saveTabScreenshots filled: the chart of its
// damage column (chart-slot2.png), the list filtered by "ан"
// (page-5-slot2-filtered.png); then the changes window (changes.png). Reads
// only; returns the file names written.
QStringList saveWindowScreenshots(MainWindow& window, const QString& folder);

} // namespace quillet
