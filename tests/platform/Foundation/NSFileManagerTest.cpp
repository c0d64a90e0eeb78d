#include "support/TemporaryDirectory.h"

#include <Foundation/NSFileManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

class NSFileManagerTest : public ::testing::Test {
protected:
    NSFileManager& manager = NSFileManager::defaultManager();
    TemporaryDirectory folder;
};

TEST_F(NSFileManagerTest, RemovesAFolderWithEverythingInIt)
{
    folder.writeFile("Logs/Logs.txt", "entry");
    folder.writeFile("Logs/old/deeper.txt", "entry");

    EXPECT_FALSE(manager.removeItemAtPath(folder.pathOf("Logs")));
    EXPECT_FALSE(std::filesystem::exists(folder.pathOf("Logs")));
}

TEST_F(NSFileManagerTest, RemovingWhatIsNotThereFailsWithAReadableDescription)
{
    const std::error_code error = manager.removeItemAtPath(folder.pathOf("XMLs"));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_EQ(error.message(), "No such file or directory");
}

TEST_F(NSFileManagerTest, CreatingWithoutIntermediatesNeedsTheParentAndNoItemInTheWay)
{
    folder.writeFile("file", "");
    ASSERT_FALSE(
        manager.createDirectoryAtPath(folder.pathOf("existing"), /*withIntermediateDirectories=*/false));
    struct Case {
        std::string name;
        std::errc expected;
    };
    const Case cases[] = {
        {"missing/child", std::errc::no_such_file_or_directory},
        {"existing", std::errc::file_exists},
        {"file", std::errc::file_exists},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.createDirectoryAtPath(folder.pathOf(c.name), /*withIntermediateDirectories=*/false),
            c.expected);
    }
}

TEST_F(NSFileManagerTest, CreatingWithIntermediatesMakesTheParentsAndAcceptsAnExistingFolder)
{
    const std::string path = folder.pathOf("a/b/c");
    EXPECT_FALSE(manager.createDirectoryAtPath(path, /*withIntermediateDirectories=*/true));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_FALSE(manager.createDirectoryAtPath(path, /*withIntermediateDirectories=*/true));

    folder.writeFile("file", "");
    EXPECT_TRUE(manager.createDirectoryAtPath(folder.pathOf("file"), /*withIntermediateDirectories=*/true));
}

TEST_F(NSFileManagerTest, ExistenceFollowsSymbolicLinks)
{
    folder.writeFile("file", "");
    std::filesystem::create_symlink(folder.pathOf("missing"), folder.pathOf("dangling"));
    EXPECT_TRUE(manager.fileExistsAtPath(folder.pathOf("file")));
    EXPECT_TRUE(manager.fileExistsAtPath(folder.path()));
    EXPECT_FALSE(manager.fileExistsAtPath(folder.pathOf("missing")));
    EXPECT_FALSE(manager.fileExistsAtPath(folder.pathOf("dangling")));
}

TEST_F(NSFileManagerTest, WritingAStringReplacesTheWholeFile)
{
    const std::string path = folder.pathOf("dump.xml");
    ASSERT_FALSE(manager.writeString("a longer first text", path));
    ASSERT_FALSE(manager.writeString("<é/>", path));
    EXPECT_EQ(folder.readFile("dump.xml"), "<é/>");

    ASSERT_FALSE(manager.writeString("", path));
    EXPECT_EQ(folder.readFile("dump.xml"), "");
}

TEST_F(NSFileManagerTest, WritingAStringIntoAMissingFolderFails)
{
    EXPECT_EQ(
        manager.writeString("text", folder.pathOf("XMLs/dump.xml")), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(manager.fileExistsAtPath(folder.pathOf("XMLs/dump.xml")));
}
