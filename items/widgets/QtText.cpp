#include "items/widgets/QtText.h"

#include "core/Cp1251.h"

#include <QFile>

#include <array>

namespace quillet
{

namespace
{

// The UTF-16 unit of every byte, taken from the model's own conversion so
// that both always agree; each byte is one character of the basic plane.
const std::array<char16_t, 256>& unitsOfBytes()
{
    static const std::array<char16_t, 256> units = [] {
        std::array<char16_t, 256> table {};
        for (int byte = 0; byte < 256; ++byte) {
            const char text = static_cast<char>(byte);
            table[byte] = static_cast<char16_t>(cp1251ToUnicode(std::string_view(&text, 1)).at(0));
        }
        return table;
    }();
    return units;
}

} // namespace

// A byte a character, straight into the string's units: through UTF-8 each
// text shown (names, values, descriptions) was converted and allocated twice.
QString toQString(std::string_view cp1251)
{
    const std::array<char16_t, 256>& units = unitsOfBytes();
    QString text(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
    char16_t* unit = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : cp1251)
        *unit++ = units[static_cast<unsigned char>(byte)];
    return text;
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
