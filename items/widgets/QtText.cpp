#include "items/widgets/QtText.h"

#include "core/Cp1251.h"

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

} // namespace quillet
