#pragma once
// The key by which the game view tells loaded files apart: a file's native
// path made normal as lexically_normal makes it (on Windows, in one letter
// case as well), so that two spellings of one file give one key.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillet
{

std::string nativeKey(const std::filesystem::path::string_type& native);

// The same for the files of one load, each folder made normal once: a game's
// files lie in a few folders, and making a path normal takes it apart, which
// costs far more than the rest of a file's load when the game folder is named
// with "..". Not for sharing between threads.
class NativeKeys
{
public:
    std::string of(const std::filesystem::path::string_type& native);
    // The same for a path that is given up: it is kept when it is its own key.
    std::string of(std::filesystem::path::string_type&& native);

private:
    // The normal form of the folder of a plain name (nothing when the path
    // ends otherwise), made once per folder.
    const std::string* normalFolderOf(const std::filesystem::path::string_type& native);
    // Folders are looked up by a view of the path's text: a file of a folder
    // known already costs no copy of its folder's name.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::basic_string_view<std::filesystem::path::value_type> text) const
        {
            return std::hash<std::basic_string_view<std::filesystem::path::value_type>> {}(text);
        }
    };
    std::unordered_map<std::filesystem::path::string_type, std::string, TextHash, std::equal_to<>> folders_;
    // The folder asked for last: a file's includes mostly lie side by side,
    // and its path is compared, not cut out, hashed and looked up again.
    const std::pair<const std::filesystem::path::string_type, std::string>* lastFolder_ = nullptr;
};

} // namespace quillet
