// The floor of the first-paint benchmark: an empty 800 × 600 Qt window that
// reports its first paint and quits, as the editor does with
// QUILLET_FIRST_PAINT_REPORT set.

#include "app/FirstPaintReport.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(100, 100, 800, 600);
    quillet::reportFirstPaintAndQuit(window);
    window.show();
    return application.exec();
}
