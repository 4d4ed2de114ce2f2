#pragma once
// The first question to Qt's font database makes it list every font that
// fontconfig knows, and the design font is then added from its file: a few
// milliseconds on the way to the first text drawn. Where Qt finds its fonts through
// fontconfig, a worker asks once the application exists (the database guards
// itself with a lock of its own), while the main thread goes on with its
// start; elsewhere (Windows) the main thread asks when it needs the answer.

#include "app/FontConfigWarmup.h"

#include <QString>

#include <thread>

namespace quillet
{

class DesignFontLookup
{
public:
    // Call once the application exists. The worker waits for fontconfig's
    // load first, so that only one thread loads it.
    explicit DesignFontLookup(FontConfigWarmup& fontConfig);
    // designFontFamily(), waiting for the worker where there is one.
    QString family();

private:
    FontConfigWarmup& fontConfig_;
    QString family_;
    std::jthread worker_; // started last, joined at the latest when this ends
};

} // namespace quillet
