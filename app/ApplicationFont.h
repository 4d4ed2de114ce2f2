#pragma once
// The window geometry was laid out for "MS Sans Serif" 8 pt; wider fonts clip
// captions at those pixel positions.

#include <QString>

namespace quillet
{

// Makes "MS Sans Serif" 8 pt (or a metric-compatible copy found on the system)
// the application font, else the default sans font at 8 pt; returns the family.
QString useDesignFont();

} // namespace quillet
