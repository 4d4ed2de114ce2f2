#pragma once
// The first picture Qt reads (the style's arrows of the first scroll bar it
// paints) makes it load and ask every image format plugin whether it knows the
// picture: a few shared libraries opened on the way to the first paint. A
// worker started once the application exists reads a small picture the same
// way, so that the plugins are loaded by the time the window paints; Qt's
// plugin loader serves both threads under its own lock.

#include <thread>

namespace quillet
{

class ImageFormatsWarmup
{
public:
    ImageFormatsWarmup(); // call once the QApplication exists
    // Returns once the plugins are loaded; the destructor waits too.
    void wait();
    // Whether the worker's picture came out whole (for the tests).
    bool pictureRead() const { return pictureRead_; }

private:
    bool pictureRead_ = false;
    std::jthread worker_; // last: it may write the member above until joined
};

} // namespace quillet
