#include "items/TextFolderListing.h"
#include "core/FileCache.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quillet
{
namespace
{

namespace fs = std::filesystem;
using test::TempFolder;
using test::writeBytes;

using Names = std::vector<std::string>;

// Dates the folder back, so that its listing may be kept (a folder changed
// within the last two seconds is listed again every time).
void age(const fs::path& folder)
{
    test::setLastWriteTime(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Every asking within one read batch sees the folder as it is then: a file
// added or removed, a link whose file became a folder.
TEST(TextFolderListingTest, EachAskingSeesTheFolderAsItIsNow)
{
    TempFolder text;
    writeBytes(text.path() / "b.XML", "");
    writeBytes(text.path() / "a.xml", "");
    writeBytes(text.path() / "c.txt", "");
    fs::create_directories(text.path() / "folder.xml");
    age(text.path());

    const ReadBatch batch;
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "a.xml", "b.XML" }));
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "a.xml", "b.XML" }));
    writeBytes(text.path() / "C.xml", "");
    age(text.path());
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "a.xml", "b.XML", "C.xml" }));
    fs::remove(text.path() / "a.xml");
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "b.XML", "C.xml" }));
#ifndef _WIN32
    TempFolder elsewhere;
    writeBytes(elsewhere.path() / "linked.xml", "");
    fs::create_symlink(elsewhere.path() / "linked.xml", text.path() / "d.xml");
    age(text.path());
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "b.XML", "C.xml", "d.xml" }));
    // The folder's own stamps stay; what its link leads to changed.
    fs::remove(elsewhere.path() / "linked.xml");
    fs::create_directories(elsewhere.path() / "linked.xml");
    EXPECT_EQ(xmlFilesIn(text.path()), (Names { "b.XML", "C.xml" }));
#endif
    EXPECT_TRUE(xmlFilesIn(text.path() / "missing").empty());
}

} // namespace
} // namespace quillet
