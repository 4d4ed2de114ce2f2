/*
 * Resolves a texture name to a file, decodes it and shares the picture between callers.
 * loadTexture takes the file's size and time before reading its bytes and asks a process-wide
 * cache for a picture of that version; only on a miss does it read, decode and remember. The cache
 * holds weak references under a mutex, so the callers keep the pictures alive. A file that cannot
 * be read or decoded gives the shared empty picture with a reason, and that outcome is not cached.
 */
#include "textures/TextureFile.h"

#include "core/Paths.h"
#include "textures/DdsDecoder.h"
#include "textures/JpegDecoder.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>

namespace quillet
{

namespace
{

namespace fs = std::filesystem;

struct FileVersion {
    std::uintmax_t size = 0;
    fs::file_time_type modified;
    bool operator==(const FileVersion&) const = default;
};

// Nothing when either query fails; loadTexture then still reads the file but neither consults nor
// fills the cache.
std::optional<FileVersion> versionOf(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    const auto modified = fs::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return FileVersion { size, modified };
}

// Pictures by file and version. The textures are loaded on worker threads,
// hence the lock.
class DecodedTextures
{
public:
    std::shared_ptr<const RgbaImage> find(const fs::path& file, const FileVersion& version)
    {
        const std::lock_guard lock(mutex_);
        const auto entry = entries_.find(file);
        if (entry == entries_.end() || !(entry->second.version == version))
            return nullptr;
        // Null once the last user has let the picture go, which loadTexture treats like any other
        // miss.
        return entry->second.image.lock();
    }

    void remember(const fs::path& file, const FileVersion& version, const std::shared_ptr<const RgbaImage>& image)
    {
        // A file written within the clock's resolution of now could change
        // again without its stamps showing it.
        constexpr auto racyWindow = std::chrono::seconds(2);
        // A file stamped one second ago is not stored, one stamped five seconds ago is. A stamp in
        // the future is refused too.
        if (version.modified > fs::file_time_type::clock::now() - racyWindow)
            return;
        const std::lock_guard lock(mutex_);
        // Overwrites the entry of an older version, so a path has at most one entry.
        entries_[file] = { version, image };
    }

private:
    struct Entry {
        FileVersion version;
        // Not kept alive by the cache: a picture nobody shows is freed.
        std::weak_ptr<const RgbaImage> image;
    };
    std::mutex mutex_;
    std::map<fs::path, Entry> entries_;
};

DecodedTextures& decodedTextures()
{
    static DecodedTextures textures;
    return textures;
}

const std::shared_ptr<const RgbaImage>& emptyImage()
{
    static const auto empty = std::make_shared<const RgbaImage>();
    return empty;
}

} // namespace

std::string findTextureFile(const TextureSources& sources, std::string_view name)
{
    const std::string fromGame = sources.gamePath + "gamedata\\textures\\ui\\" + std::string(name) + ".dds";
    // With an empty game path, fromGame would be relative to the current directory, so that case
    // is ruled out first.
    if (!sources.gamePath.empty() && isFile(fromGame))
        return fromGame;
    const std::string converted = sources.programFolder + "data\\" + std::string(name) + ".jpg";
    if (isFile(converted))
        return converted;
    return {};
}

LoadedTexture loadTexture(const TextureSources& sources, std::string_view name)
{
    LoadedTexture loaded { emptyImage(), findTextureFile(sources, name), {} };
    if (loaded.file.empty())
        return loaded;
    const fs::path native = nativePath(loaded.file);
    // Taken before the read: if the file changes in between, the picture is filed under the old
    // version and the next load misses.
    const auto version = versionOf(native);
    if (version)
        if (auto image = decodedTextures().find(native, *version)) {
            loaded.image = std::move(image);
            return loaded;
        }

    const auto bytes = readFile(loaded.file);
    if (!bytes) {
        loaded.problem = "файл не читается";
        return loaded;
    }
    DecodedImage decoded = loaded.file.ends_with(".dds") ? decodeDds(*bytes) : decodeJpeg(*bytes);
    if (!decoded.problem.empty()) {
        loaded.problem = std::move(decoded.problem);
        return loaded;
    }
    auto image = std::make_shared<const RgbaImage>(std::move(decoded.image));
    if (version)
        decodedTextures().remember(native, *version, image);
    loaded.image = std::move(image);
    return loaded;
}

} // namespace quillet
