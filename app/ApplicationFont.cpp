/*
 * Picks the application font's family in falling order: the design font if Qt already lists it,
 * the Wine copy loaded from its file, then the system's general font, always at 8 points.
 */
#include "app/ApplicationFont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace quillet
{

namespace
{

const QString kDesignFamily = QStringLiteral("MS Sans Serif");

// Debian's fonts-wine ships the bitmap font with Cyrillic glyphs, but
// fontconfig does not list it.
const QString kWineCopy = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

} // namespace

QString designFontFamily()
{
    if (QFontDatabase::families().contains(kDesignFamily))
        return kDesignFamily;
    // Qt returns -1 when the file cannot be loaded, which ends below as an empty name.
    const int id = QFontDatabase::addApplicationFont(kWineCopy);
    const QStringList loaded = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return loaded.isEmpty() ? QString() : loaded.first();
}

QString useDesignFont()
{
    return useDesignFont(designFontFamily());
}

QString useDesignFont(QString family)
{
    if (family.isEmpty())
        family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QApplication::setFont(QFont(family, 8));
    return family;
}

} // namespace quillet
