/*
 * Finds the design font on a worker thread where fontconfig is used, otherwise on the caller's.
 */
#include "app/DesignFontLookup.h"

#include "app/ApplicationFont.h"

namespace quillet
{

DesignFontLookup::DesignFontLookup(FontConfigWarmup& fontConfig)
    : fontConfig_(fontConfig)
{
#ifdef QUILLET_FONTCONFIG
    worker_ = std::jthread([this] {
        fontConfig_.wait();
        family_ = designFontFamily();
    });
#endif
}

QString DesignFontLookup::family()
{
    if (worker_.joinable()) {
        worker_.join();
        // The join makes family_ readable here; a later call finds no joinable worker and looks
        // the font up itself.
        return family_;
    }
    fontConfig_.wait();
    return designFontFamily();
}

} // namespace quillet
