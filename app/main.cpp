// The editor's entry point: the information box for "/ih", else the main window.

#include "app/ApplicationFont.h"
#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/FirstPaintReport.h"
#include "app/MainWindow.h"
#include "app/StartupCheck.h"
#include "app/TabScreenshots.h"
#include "app/Translations.h"
#include "app/WindowScreenshots.h"
#include "core/Paths.h"
#include "items/widgets/QtText.h"

#include <QApplication>
#include <QTextStream>

#include <filesystem>

int main(int argc, char* argv[])
{
    // Everything up to the first paint runs on this thread alone. The plain
    // window needs no font, picture or game file, and workers that read them
    // meanwhile cost more than they saved, on the first paint and on the
    // whole window alike: they took processor time and locks (the dynamic
    // loader's, Qt's plugin loader's) from this thread, and a game read ahead
    // made the start's reads second looks, which the file cache answers with
    // a watch of every folder on the way to each file.
    const std::filesystem::path programFolder = quillet::programFolder();
    const QRect place = quillet::MainWindow::keptPlace(quillet::settingsFileOf(programFolder));

    QApplication application(argc, argv);
    quillet::installQtRussianTranslation(application);
    const quillet::StartOptions options = quillet::parseCommandLine(QApplication::arguments().mid(1));
    // Before the first text: the user's start shows its window, which has
    // none, before it looks the font up. A window built before takes the
    // font at once, so that the controls made in it inherit it.
    const auto takeDesignFont = [] {
        quillet::useDesignFont();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    };

    quillet::QtDialogs dialogs;
    if (options.showInfo) {
        takeDesignFont();
        dialogs.message(
            QStringLiteral("Quillet Info"), QStringLiteral("Сделано на C++ и Qt."), QMessageBox::Information);
        return 0;
    }

    // The program's data files are opened relative to its own folder, however
    // it was started.
    std::error_code error;
    std::filesystem::current_path(programFolder, error);

    quillet::MainWindow window(dialogs, programFolder);
    dialogs.setOwner(&window);
    if (options.gameFolder) {
        const std::optional<std::string> folder = quillet::toGamePath(*options.gameFolder);
        if (!folder) {
            takeDesignFont();
            dialogs.message(QStringLiteral("Quillet"),
                QStringLiteral("Путь к игре содержит буквы, которых нет в кодировке Windows-1251:\r\n")
                    + *options.gameFolder,
                QMessageBox::Critical);
            return 2;
        }
        window.setGameFolder(*folder);
    }
    if (options.grabFolder) {
        takeDesignFont();
        window.start();
        QTextStream out(stdout);
        // The windows come second: the chart draws the table the tabs filled.
        QStringList written = quillet::saveTabScreenshots(window, *options.grabFolder);
        written += quillet::saveWindowScreenshots(window, *options.grabFolder);
        for (const QString& file : written)
            out << file << '\n';
        return 0;
    }
    if (quillet::firstPaintReportWanted()) {
        quillet::reportFirstPaint(window);
        QObject::connect(&window, &quillet::MainWindow::contentPainted, &quillet::reportContentPaintAndQuit);
    }
    window.showThenStart(place, takeDesignFont);
    return application.exec();
}
