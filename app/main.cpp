// The editor's entry point: the information box for "/ih", else the main window.

#include "app/ApplicationFont.h"
#include "app/ApplicationIcon.h"
#include "app/CommandLine.h"
#include "app/DesignFontLookup.h"
#include "app/Dialogs.h"
#include "app/EarlyGameRead.h"
#include "app/FirstPaintReport.h"
#include "app/FontConfigWarmup.h"
#include "app/ImageFormatsWarmup.h"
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
    // Two workers read what the window needs while Qt loads and the window
    // is built: fontconfig's font list, and the game's files its content
    // shows.
    quillet::FontConfigWarmup fontConfig;
    const std::filesystem::path programFolder = quillet::programFolder();
    const QRect place = quillet::MainWindow::keptPlace(quillet::settingsFileOf(programFolder));
    quillet::EarlyGameRead earlyGameRead(programFolder);

    QApplication application(argc, argv);
    quillet::DesignFontLookup designFont(fontConfig);
    const quillet::ImageFormatsWarmup imageFormats;
    quillet::startDrawingApplicationIcon();
    quillet::installQtRussianTranslation(application);
    const quillet::StartOptions options = quillet::parseCommandLine(QApplication::arguments().mid(1));
    // Before the first text: the user's start shows its window, which has
    // none, before it waits for the lookup. A window built before takes the
    // font at once, so that the controls made in it inherit it.
    const auto takeDesignFont = [&designFont] {
        quillet::useDesignFont(designFont.family());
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
        earlyGameRead.wait();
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
    window.showThenStart(place, [&takeDesignFont, &earlyGameRead] {
        takeDesignFont();
        earlyGameRead.wait();
    });
    return application.exec();
}
