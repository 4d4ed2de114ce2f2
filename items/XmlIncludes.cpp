/*
 * Expands include lines by recursion: splice walks a text line by line, copies ordinary lines to
 * one shared output and calls itself for the file an include names. The folder of the outermost
 * table is passed down unchanged, while a stack of normalized native paths records which files are
 * open. holdsXmlInclude is the cheap question beforehand and opens no file.
 */
#include "items/XmlIncludes.h"

#include "core/FileCache.h"
#include "core/Paths.h"
#include "core/TextSearch.h"

#include <algorithm>
#include <vector>

namespace quillet
{

namespace
{

constexpr std::string_view kInclude = "#include";

// The file an include line names, or nothing when the line is none.
std::optional<std::string_view> includedName(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    // The line has to start with "#", but "#include" may stand further along it.
    if (!line.starts_with('#') || line.find(kInclude) == std::string_view::npos)
        return std::nullopt;
    const auto open = line.find('"');
    const auto close = open == std::string_view::npos ? open : line.find('"', open + 1);
    // An empty name differs from nothing: the line still counts as an include, so splice drops it
    // instead of copying it as text.
    if (close == std::string_view::npos)
        return std::string_view();
    return line.substr(open + 1, close - open - 1);
}

template <class Visit> void forEachLine(std::string_view bytes, Visit visit)
{
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t stop = pos;
        while (stop < bytes.size() && bytes[stop] != '\r' && bytes[stop] != '\n')
            ++stop;
        visit(bytes.substr(pos, stop - pos));
        // CR LF counts as one line end, and a lone CR or LF as one too. For "a\r\nb" the first
        // stop is 1 and the next line starts at 3.
        pos = stop + (bytes.substr(stop, 2) == "\r\n" ? 2 : 1);
    }
}

void splice(std::string_view bytes, const std::string& folder, std::vector<std::string>& stack, std::string& out)
{
    forEachLine(bytes, [&](std::string_view line) {
        const auto name = includedName(line);
        if (!name) {
            out += line;
            out += "\r\n";
            return;
        }
        if (name->empty())
            return;
        const std::string path = folder + std::string(*name);
        const std::string native = nativePath(path).lexically_normal().string();
        // Only files still open are on the stack, so the same file may be included twice in a row
        // but not from within itself.
        if (std::find(stack.begin(), stack.end(), native) != stack.end())
            return;
        const FileVersionRef version = fileCache::get(path);
        if (!version)
            return;
        // Push and pop must enclose the nested call: without the pop, a later include of the same
        // file would be skipped as a cycle.
        stack.push_back(native);
        splice(version->bytes(), folder, stack, out);
        stack.pop_back();
    });
}

} // namespace

bool holdsXmlInclude(std::string_view bytes)
{
    for (auto pos = findTextByFirstByte(bytes, kInclude); pos != std::string_view::npos;
         pos = findTextByFirstByte(bytes, kInclude, pos + kInclude.size())) {
        // The search begins on the "#" of the match, so it finds the end of the line before.
        const auto lineStart = bytes.find_last_of("\r\n", pos);
        const std::size_t start = lineStart == std::string_view::npos ? 0 : lineStart + 1;
        // The line is cut right after "#include", before any name that follows it. That is enough,
        // since an empty name also counts as an include.
        if (includedName(bytes.substr(start, pos + kInclude.size() - start)))
            return true;
    }
    return false;
}

std::string spliceXmlIncludes(std::string_view bytes, const std::string& file)
{
    const auto slash = file.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    std::string out;
    out.reserve(bytes.size());
    // The table itself is the first open file, so an include of it is skipped at any depth.
    std::vector<std::string> stack { nativePath(file).lexically_normal().string() };
    splice(bytes, folder, stack, out);
    return out;
}

} // namespace quillet
