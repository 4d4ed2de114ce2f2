#include "core/GameViewNativeKeys.h"

#ifdef _WIN32
#include "core/WindowsFiles.h"
#endif

#include <algorithm>
#include <string_view>

namespace quillet
{

namespace fs = std::filesystem;

#ifdef _WIN32

// Windows finds a file in any letter case: one file, one key.
std::string nativeKey(const fs::path::string_type& native)
{
    return windows::comparableName(fs::path(native).lexically_normal());
}

std::string NativeKeys::of(const fs::path::string_type& native)
{
    return nativeKey(native);
}

std::string NativeKeys::of(fs::path::string_type&& native)
{
    return nativeKey(native);
}

#else

// What lexically_normal gives, without taking the path apart when it is
// normal already, as nearly every path of a game is.
std::string nativeKey(const fs::path::string_type& native)
{
    bool normal = true;
    for (std::size_t start = 0; normal && start <= native.size();) {
        const std::size_t slash = std::min(native.find('/', start), native.size());
        const std::string_view part = std::string_view(native).substr(start, slash - start);
        normal = part != "." && part != ".." && (!part.empty() || start == 0);
        start = slash + 1;
    }
    return normal ? native : fs::path(native).lexically_normal().string();
}

const std::string* NativeKeys::normalFolderOf(const std::string& native)
{
    // A plain name after its folder's last separator changes nothing of the
    // folder's normal form and stays as it is: lexically_normal drops a name
    // only before a "..", and "." and ".." only where they stand.
    const std::size_t slash = native.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return nullptr;
    const std::string_view name = std::string_view(native).substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return nullptr;
    const std::string_view folderText = std::string_view(native).substr(0, slash);
    if (!lastFolder_ || std::string_view(lastFolder_->first) != folderText) {
        auto folder = folders_.find(folderText);
        if (folder == folders_.end()) {
            std::string folderName(folderText);
            std::string normal = nativeKey(folderName);
            folder = folders_.emplace(std::move(folderName), std::move(normal)).first;
        }
        lastFolder_ = &*folder;
    }
    return &lastFolder_->second;
}

std::string NativeKeys::of(const std::string& native)
{
    const std::string* normalFolder = normalFolderOf(native);
    if (!normalFolder)
        return nativeKey(native);
    const std::string_view name = std::string_view(native).substr(native.rfind('/') + 1);
    // A folder that comes to nothing ("a/..") leaves the name alone.
    if (*normalFolder == ".")
        return std::string(name);
    std::string key;
    key.reserve(normalFolder->size() + 1 + name.size());
    key = *normalFolder;
    if (key.back() != '/')
        key += '/';
    key += name;
    return key;
}

std::string NativeKeys::of(std::string&& native)
{
    // Nearly every file of a game lies in a folder that is normal already:
    // its path is its key as it stands.
    const std::string* normalFolder = normalFolderOf(native);
    if (normalFolder && std::string_view(native).substr(0, native.rfind('/')) == *normalFolder)
        return std::move(native);
    return of(static_cast<const std::string&>(native));
}

#endif

} // namespace quillet
