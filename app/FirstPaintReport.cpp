/*
 * Prints the processor time used up to the first paint and up to the content paint. A
 * FirstPaintWatch filters the window's events, reports once and, if asked, ends the event loop;
 * the content report is printed directly by its caller.
 */
#include "app/FirstPaintReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace quillet
{

namespace
{

double processorSeconds(clockid_t clock)
{
    // Seconds and nanoseconds are joined into one number: 1 s and 250000000 ns give 1.25.
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void printTimes(const char* moment)
{
    std::printf("%s %.6f %.6f\n", moment, processorSeconds(CLOCK_THREAD_CPUTIME_ID),
        processorSeconds(CLOCK_PROCESS_CPUTIME_ID));
    // Output to a pipe is buffered, so the line is pushed out at once for a waiting reader.
    std::fflush(stdout);
}

class FirstPaintWatch : public QObject
{
public:
    enum class Then { Quit, GoOn };

    // The window is the parent and deletes the watch, so callers need not keep the pointer.
    FirstPaintWatch(QWidget& window, Then then)
        : QObject(&window)
        , then_(then)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        // The window is painted before its children, in the same pass; a
        // zero timer runs once the pass has ended and the picture is out.
        QTimer::singleShot(0, this, [this] {
            printTimes("first-paint");
            if (then_ == Then::Quit)
                QCoreApplication::exit(0);
        });
        // False lets the paint event go on to the window.
        return false;
    }

private:
    Then then_;
};

} // namespace

bool firstPaintReportWanted()
{
    return !qEnvironmentVariableIsEmpty("QUILLET_FIRST_PAINT_REPORT");
}

void reportFirstPaintAndQuit(QWidget& window)
{
    new FirstPaintWatch(window, FirstPaintWatch::Then::Quit);
}

void reportFirstPaint(QWidget& window)
{
    new FirstPaintWatch(window, FirstPaintWatch::Then::GoOn);
}

void reportContentPaintAndQuit()
{
    printTimes("content-paint");
    QCoreApplication::exit(0);
}

} // namespace quillet
