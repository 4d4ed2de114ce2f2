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

// A path as the model keeps game paths: Windows-1251 bytes on Windows (the
// model turns them into UTF-16 itself), the file system's bytes elsewhere.
// Nothing when Windows-1251 cannot name it.
std::optional<std::string> toGamePath(const QString& path);
QString fromGamePath(std::string_view path);

} // namespace quillet
