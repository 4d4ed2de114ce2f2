#pragma once
// Where game text meets a widget: Windows-1251 bytes to QString and back.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace quillet
{

QString toQString(std::string_view cp1251);

// The Windows-1251 bytes of the text, or nothing when a character cannot be
// stored in that code page; that character is then put into *unmappable.
std::optional<std::string> toCp1251(const QString& text, QChar* unmappable = nullptr);

} // namespace quillet
