#pragma once
// Access to INI-style files: the game's LTX files and the settings file. Every
// call names the file; its sections and keys come from the file cache's index
// of the file's current version (core/FileCache.h), so a read always sees the
// file as it is now.
//
// Reading follows the platform's profile functions: section and key names
// match without regard to ASCII letter case, the first section of a name is the
// one used, the last occurrence of a key inside it counts (as in the game),
// blanks and tabs around keys and values are trimmed, one pair of double quotes
// around a whole value is removed, and values are cut to 2047 characters.
//
// Writing changes only the edited line (or adds one) and keeps every other
// byte of the file; it reports success or failure.

#include "core/WriteResult.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::profile
{

constexpr std::size_t kMaxValueLength = 2047;

std::string readText(std::string_view file, std::string_view section, std::string_view key);
// The same, or nothing when the section has no line of the key.
std::optional<std::string> findText(std::string_view file, std::string_view section, std::string_view key);
// Several keys of one section, each as findText gives it, into the value
// of the same place (values holds one per key): the file and its section are
// looked up once for all of them.
void findTexts(std::string_view file, std::string_view section, std::span<const std::string_view> keys,
    std::span<std::optional<std::string>> values);
// The same read from the body of the file's section as its index would give
// it (from the head's line end to the next head), found by a parse of the
// file that is known to see the same heads.
void findTextsInBody(
    std::string_view body, std::span<const std::string_view> keys, std::span<std::optional<std::string>> values);
std::int32_t readInteger(
    std::string_view file, std::string_view section, std::string_view key, std::int32_t defaultValue);

// Refuses (file untouched) a section, key or value holding CR, LF or NUL, an
// empty section or key, a section holding "]" and a key holding "=", so that
// input can never create lines or sections, and a section or key with blanks
// at either end, which no read could ever find again.
//
// The file is changed under its lock, on its content as it is at that moment,
// and replaced atomically; the result says why a write failed.
WriteResult writeText(
    std::string_view file, std::string_view section, std::string_view key, std::string_view value);
WriteResult writeInteger(
    std::string_view file, std::string_view section, std::string_view key, std::int32_t value);

struct Edit {
    std::string section;
    std::string key;
    std::string value;
};
// Several edits of one file as one write: applied in order to one copy of its
// content, which replaces the file once. Nothing is written when any edit is
// refused.
WriteResult writeTexts(std::string_view file, std::span<const Edit> edits);

// What a read gives back for a key line whose value part is this text:
// blanks and tabs trimmed, one pair of double quotes around the whole value
// removed, cut at a NUL byte and at 2047 characters.
std::string valueAsRead(std::string_view valuePart);
// The same as a view into the value part.
std::string_view valueViewAsRead(std::string_view valuePart);

// The names of every section head of the file, in file order.
std::vector<std::string> listSections(std::string_view file);

} // namespace quillet::profile
