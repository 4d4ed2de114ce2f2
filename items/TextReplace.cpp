#include "items/TextReplace.h"

namespace quillet
{

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return text;
    // One pass into a new text: replacing in place moves the rest of the text
    // at every match, which a line padded with many blanks makes quadratic.
    std::size_t pos = text.find(from);
    if (pos == std::string::npos)
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (; pos != std::string::npos; pos = text.find(from, copied)) {
        result.append(text, copied, pos - copied);
        result.append(to);
        copied = pos + from.size();
    }
    result.append(text, copied);
    return result;
}

} // namespace quillet
