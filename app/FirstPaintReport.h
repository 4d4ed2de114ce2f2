#pragma once
// How long the program takes to show itself, as a benchmark measures it: with
// QUILLET_FIRST_PAINT_REPORT set in the environment, the program prints one
// line once its window has been painted for the first time, and the editor,
// whose first paint is its plain window, a second one once its content has
// been painted; then it quits. Nothing else about the start changes. A bare
// Qt window built for the benchmark reports its first paint the same way, so
// that both are measured alike.

class QWidget;

namespace quillet
{

// Whether QUILLET_FIRST_PAINT_REPORT is set (to anything but empty).
bool firstPaintReportWanted();

// Once the first paint of `window` and its children has ended, prints
// "first-paint MAIN PROCESS" to the standard output (the processor seconds of
// the main thread and of the whole process so far) and ends the event loop.
// Call before the window is shown.
void reportFirstPaintAndQuit(QWidget& window);

// The same line at the first paint, without quitting: the content's report
// ends the run.
void reportFirstPaint(QWidget& window);

// Prints "content-paint MAIN PROCESS" (as above, once the window's content
// has been painted) and ends the event loop.
void reportContentPaintAndQuit();

} // namespace quillet
