#include "core/ProfileIndex.h"

#include "core/AsciiCase.h"

#include <cstring>

namespace quillet
{

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

ProfileIndex::ProfileIndex(std::string_view bytes)
{
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* pos = begin;
    ProfileSection* current = nullptr;
    while (pos < end) {
        while (pos < end && isLineEnd(*pos))
            ++pos;
        if (pos == end)
            break;
        const char* stop = pos;
        while (stop < end && !isLineEnd(*stop))
            ++stop;
        const ProfileLine line { static_cast<std::size_t>(pos - begin), std::string_view(pos, stop - pos) };
        pos = stop;

        const std::string_view trimmed = trimBlanks(line.text);
        if (trimmed.empty())
            continue;
        if (trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            if (close != std::string_view::npos) {
                const std::string_view name = trimBlanks(trimmed.substr(1, close - 1));
                firstByFoldedName_.try_emplace(foldAsciiCase(name), sections_.size());
                current = &sections_.emplace_back(ProfileSection { name, line, {} });
                continue;
            }
        }
        if (!current || trimmed.front() == ';')
            continue;
        const std::size_t equals = line.text.find('=');
        if (equals == std::string_view::npos)
            continue;
        current->keys.push_back(ProfileKey { trimBlanks(line.text.substr(0, equals)), line, equals });
    }
}

const ProfileSection* ProfileIndex::section(std::string_view name) const
{
    const auto found = firstByFoldedName_.find(foldAsciiCase(name));
    return found == firstByFoldedName_.end() ? nullptr : &sections_[found->second];
}

const ProfileKey* ProfileIndex::lastKey(const ProfileSection& section, std::string_view key)
{
    for (auto it = section.keys.rbegin(); it != section.keys.rend(); ++it)
        if (equalsIgnoreAsciiCase(it->name, key))
            return &*it;
    return nullptr;
}

} // namespace quillet
