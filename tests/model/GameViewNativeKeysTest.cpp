#include "core/GameViewNativeKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;

#ifndef _WIN32

// The key of a path, folder by folder from one memory, is the one of the path
// alone; the same folders asked for twice give the same again.
TEST(GameViewNativeKeysTest, KeysOfFilesInRememberedFoldersAreThoseOfThePathsAlone)
{
    const std::vector<std::string> paths {
        "/work/game/gamedata/config/system.ltx",
        "/work/tree/../game/gamedata/config/weapons/w_ak74.ltx",
        "/work/tree/../game/gamedata/config/weapons/w_pm.ltx",
        "/work/./game/gamedata/config/./misc/outfit.ltx",
        "/work/game//gamedata/config/misc/artefacts.ltx",
        "/work/game/gamedata/config/misc/../weapons/weapons.ltx",
        "/work/game/gamedata/config/misc/..",
        "/work/game/gamedata/config/misc/.",
        "/work/game/gamedata/config/misc/",
        "/../system.ltx",
        "/..",
        "/system.ltx",
        "system.ltx",
        "a/../system.ltx",
        "a/b/../system.ltx",
        "a/../../system.ltx",
        "../../system.ltx",
        "./system.ltx",
        "a/./b/../../c/system.ltx",
        "a/b/..//system.ltx",
        "a//b/system.ltx",
        "a/b/c/../../..",
    };
    NativeKeys keys;
    for (int round = 0; round < 2; ++round)
        for (const std::string& path : paths) {
            EXPECT_EQ(keys.of(path), fs::path(path).lexically_normal().string()) << path;
            EXPECT_EQ(nativeKey(path), fs::path(path).lexically_normal().string()) << path;
        }
}

#endif

} // namespace
} // namespace quillet
