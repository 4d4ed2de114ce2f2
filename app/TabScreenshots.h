#pragma once
// Pictures of the main window with each tab selected in turn, for checking the
// layout without a screen (works on the offscreen platform).

#include <QString>
#include <QStringList>

namespace quillet
{

class MainWindow;

// Saves folder/page-<n>-<category>.png for the five tabs in order, each with
// its summary table filled by "Вставить все", and returns the file names
// written.
QStringList saveTabScreenshots(MainWindow& window, const QString& folder);

} // namespace quillet
