// What replacing a file means on Windows only: attributes, and other programs
// that hold the file open for a moment.

#ifdef _WIN32

#include "core/Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <thread>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The attributes compared below; others that the file system may set on its own are masked out.
// FILE_ATTRIBUTE_NORMAL has no bit here, so such a file counts as 0 before the write.
constexpr DWORD kShownAttributes
    = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY;

std::size_t entriesIn(const fs::path& folder)
{
    // Hidden entries are counted too, so a leftover temporary file shows as a second entry.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Opens the file as a scanner or an editor would: reading, letting others
// read, but not letting it be renamed over or deleted.
HANDLE holdOpen(const fs::path& file)
{
    return CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

TEST(WindowsFilesTest, ReplaceKeepsTheAttributesOfTheFileAndMarksItChanged)
{
    for (const DWORD attributes : { DWORD(FILE_ATTRIBUTE_NORMAL), DWORD(FILE_ATTRIBUTE_HIDDEN),
             DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE) }) {
        TempFolder folder;
        const fs::path file = folder.path() / "f.ltx";
        writeBytes(file, "old");
        // Set after the content is written, because writing marks the file as changed and would
        // bring the archive bit back.
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), attributes));
        ASSERT_TRUE(writeFileAtomic(gamePathOf(file), "new")) << attributes;
        EXPECT_EQ(readBytes(file), "new");
        // A replace adds the archive bit and keeps the other bits of the mask: hidden becomes
        // hidden plus archive.
        EXPECT_EQ(GetFileAttributesW(file.c_str()) & kShownAttributes,
            (attributes & kShownAttributes) | FILE_ATTRIBUTE_ARCHIVE);
        EXPECT_EQ(entriesIn(folder.path()), 1u);
    }
}

TEST(WindowsFilesTest, ReplaceWaitsWhileAnotherProgramBrieflyHoldsTheFile)
{
    TempFolder folder;
    const fs::path file = folder.path() / "f.ltx";
    writeBytes(file, "old");
    const HANDLE held = holdOpen(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The file is freed after 300 ms, so a write that meets it held has to keep trying until then.
    std::thread release([held] {
        Sleep(300);
        CloseHandle(held);
    });
    // The result is kept and checked after join(): leaving the test with the thread still joinable
    // would end the whole program.
    const bool written = static_cast<bool>(writeFileAtomic(gamePathOf(file), "new"));
    release.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(WindowsFilesTest, ReplaceGivesUpOnAFileHeldOpenAndLeavesItAsItWas)
{
    TempFolder folder;
    const fs::path file = folder.path() / "f.ltx";
    writeBytes(file, "old");
    const HANDLE held = holdOpen(file);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Nothing frees the file during this call, so it must give up by itself. The handle is closed
    // before the folder's destructor has to delete the file.
    const WriteResult result = writeFileAtomic(gamePathOf(file), "new");
    CloseHandle(held);
    EXPECT_EQ(result.failure, WriteFailure::Busy) << result.reason;
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(entriesIn(folder.path()), 1u); // no temporary file left behind
}

} // namespace
} // namespace quillet

#endif
