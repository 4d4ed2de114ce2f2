#include "items/widgets/QtText.h"

#include "core/Cp1251.h"

#include <QFile>

namespace quillet
{

QString toQString(std::string_view cp1251)
{
    return QString::fromStdString(cp1251ToUtf8(cp1251));
}

std::optional<std::string> toCp1251(const QString& text, QChar* unmappable)
{
    char32_t bad = 0;
    auto bytes = utf8ToCp1251(text.toStdString(), &bad);
    if (!bytes && unmappable)
        *unmappable = bad <= 0xFFFF ? QChar(static_cast<char16_t>(bad)) : QChar(QChar::ReplacementCharacter);
    return bytes;
}

#ifdef _WIN32

std::optional<std::string> toGamePath(const QString& path)
{
    return toCp1251(path);
}

QString fromGamePath(std::string_view path)
{
    return toQString(path);
}

#else

std::optional<std::string> toGamePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString fromGamePath(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

#endif

} // namespace quillet
