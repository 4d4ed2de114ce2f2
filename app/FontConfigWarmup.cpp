/*
 * Loads fontconfig on a worker thread; wait() may be called repeatedly, as only the first call
 * joins.
 */
#include "app/FontConfigWarmup.h"

#ifdef QUILLET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quillet
{

FontConfigWarmup::FontConfigWarmup()
{
#ifdef QUILLET_FONTCONFIG
    worker_ = std::jthread([] { FcInit(); });
#endif
}

void FontConfigWarmup::wait()
{
    if (worker_.joinable())
        worker_.join();
}

} // namespace quillet
