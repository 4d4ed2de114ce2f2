#include "core/GameLtxFile.h"

#include "core/AsciiCase.h"
#include "core/Lines.h"

#include <algorithm>

namespace quillet
{

namespace
{

std::string_view trimControl(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20)
        text.remove_suffix(1);
    return text;
}

std::vector<std::string> parentList(std::string_view text)
{
    std::vector<std::string> parents;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto parent = trimControl(text.substr(0, comma));
        if (!parent.empty())
            parents.push_back(foldAsciiCase(parent));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return parents;
}

} // namespace

GameLtxFile::GameLtxFile(std::string_view bytes)
{
    // Room for a line per LF: no line is moved as the list grows.
    std::size_t lineFeeds = 0;
    for (auto lf = bytes.find('\n'); lf != std::string_view::npos; lf = bytes.find('\n', lf + 1))
        ++lineFeeds;
    lines_.reserve(lineFeeds + 1);
    std::size_t number = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Line numbers count CR LF, CR and LF as one break each.
        std::size_t stop = std::min(bytes.find('\n', pos), bytes.size());
        stop = std::min(bytes.substr(0, stop).find('\r', pos), stop);
        const std::string_view raw = bytes.substr(pos, stop - pos);
        ++number;
        pos = stop + (bytes.substr(stop, 2) == "\r\n" ? 2 : 1);

        std::string_view text = trimControl(raw);
        text = trimControl(text.substr(0, commentStart(text)));
        if (text.empty())
            continue;
        if (text.starts_with("#include")) {
            std::string_view name = trimControl(text.substr(8));
            const auto open = name.find('"');
            if (open != std::string_view::npos) {
                const auto close = name.find('"', open + 1);
                name = name.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
            }
            lines_.push_back({ GameLtxLine::Kind::Include, number, std::string(name), {}, {}, {} });
        } else if (text.front() == '[') {
            const auto close = text.find(']');
            if (close == std::string_view::npos)
                continue;
            const std::string_view after = text.substr(close + 1);
            const std::string_view name = trimControl(text.substr(1, close - 1));
            lines_.push_back({ GameLtxLine::Kind::Head, number, foldAsciiCase(name), std::string(name),
                after.starts_with(":") ? parentList(after.substr(1)) : std::vector<std::string>(), {} });
        } else {
            const auto equals = text.find('=');
            const auto rawEquals = raw.find('=');
            lines_.push_back({ GameLtxLine::Kind::Key, number, std::string(trimControl(text.substr(0, equals))),
                {}, {}, equals == std::string_view::npos ? std::string_view() : raw.substr(rawEquals + 1) });
        }
    }
}

} // namespace quillet
