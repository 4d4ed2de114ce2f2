#include "items/TextFolderListing.h"

#include "core/AsciiCase.h"

#include <algorithm>
#include <string_view>

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace quillet
{

namespace
{

namespace fs = std::filesystem;

bool isXmlName(std::string_view name)
{
    return name.size() >= 4 && equalsIgnoreAsciiCase(name.substr(name.size() - 4), ".xml");
}

#ifdef _WIN32

std::vector<std::string> xmlNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(error) && isXmlName(name))
            names.push_back(name);
    }
    return names;
}

#else

// The system's listing, whose entries name their type: a look at an entry
// only for a link (where it leads) or an entry of no told type.
std::vector<std::string> xmlNamesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool regular = entry->d_type == DT_REG;
        struct stat status {
        };
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            regular = ::fstatat(::dirfd(entries), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        if (regular && isXmlName(name))
            names.emplace_back(name);
    }
    ::closedir(entries);
    return names;
}

#endif

} // namespace

std::vector<std::string> xmlFilesIn(const fs::path& folder)
{
    std::vector<std::string> names = xmlNamesIn(folder);
    // Ordered as their folded names compare, without folding copies of them.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(foldAscii(x)) < static_cast<unsigned char>(foldAscii(y));
        });
    });
    return names;
}

} // namespace quillet
