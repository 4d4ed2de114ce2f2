#pragma once
// The first text the program lays out makes Qt load fontconfig's configuration
// and font list, a few milliseconds of parsing on the way to the first paint.
// fontconfig keeps that once per process, so a worker started at the top of
// main() loads it while Qt itself loads; the main thread waits for it before
// it asks for its first font. Where Qt does not use fontconfig (Windows) this
// does nothing.

#include <thread>

namespace quillet
{

class FontConfigWarmup
{
public:
    FontConfigWarmup();
    // Returns once fontconfig is loaded: call before the first font is asked
    // for, so that two threads do not load it side by side.
    void wait();

private:
    std::jthread worker_; // joined at the latest when this ends
};

} // namespace quillet
