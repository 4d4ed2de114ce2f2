#pragma once
// The window geometry was laid out for "MS Sans Serif" 8 pt; wider fonts clip
// captions at those pixel positions.

#include <QString>

namespace quillet
{

// "MS Sans Serif" or a metric-compatible copy found on the system, loaded if
// need be; empty when there is none.
QString designFontFamily();

// Makes "MS Sans Serif" 8 pt (or a metric-compatible copy found on the system)
// the application font, else the default sans font at 8 pt; returns the family.
QString useDesignFont();
// The same with the family designFontFamily() found.
QString useDesignFont(QString found);

} // namespace quillet
