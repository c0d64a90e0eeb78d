#include "support/TemporaryDirectory.h"

#include <Foundation/NSFileHandle.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

class NSFileHandleTest : public ::testing::Test {
protected:
    TemporaryDirectory folder;
};

TEST_F(NSFileHandleTest, AppendsAfterSeekingToTheEnd)
{
    folder.writeFile("Logs.txt", "\nfirst");
    std::error_code error;
    const auto handle = NSFileHandle::fileHandleForWritingAtPath(folder.pathOf("Logs.txt"), error);
    ASSERT_TRUE(handle) << error.message();
    EXPECT_FALSE(handle->seekToEndOfFile());
    EXPECT_FALSE(handle->writeData("\nsecond"));
    EXPECT_FALSE(handle->closeFile());
    EXPECT_EQ(folder.readFile("Logs.txt"), "\nfirst\nsecond");
}

TEST_F(NSFileHandleTest, WritesOverTheStartWithoutSeeking)
{
    folder.writeFile("file", "abcdef");
    std::error_code error;
    const auto handle = NSFileHandle::fileHandleForWritingAtPath(folder.pathOf("file"), error);
    ASSERT_TRUE(handle) << error.message();
    EXPECT_FALSE(handle->writeData("XY"));
    EXPECT_FALSE(handle->closeFile());
    EXPECT_EQ(folder.readFile("file"), "XYcdef");
}

TEST_F(NSFileHandleTest, OpeningFailsWithAReadableDescription)
{
    folder.writeFile("folder/file", "");
    struct Case {
        std::string name;
        std::errc expected;
        std::string description;
    };
    const Case cases[] = {
        {"missing", std::errc::no_such_file_or_directory, "No such file or directory"},
        {"folder", std::errc::is_a_directory, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code error;
        EXPECT_FALSE(NSFileHandle::fileHandleForWritingAtPath(folder.pathOf(c.name), error));
        EXPECT_EQ(error, c.expected);
        EXPECT_EQ(error.message(), c.description);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.pathOf("missing"))); // opening creates nothing
}

TEST_F(NSFileHandleTest, ACloseHandleRefusesEveryCall)
{
    folder.writeFile("file", "kept");
    std::error_code error;
    const auto handle = NSFileHandle::fileHandleForWritingAtPath(folder.pathOf("file"), error);
    ASSERT_TRUE(handle) << error.message();
    ASSERT_FALSE(handle->closeFile());
    EXPECT_EQ(handle->seekToEndOfFile(), std::errc::bad_file_descriptor);
    EXPECT_EQ(handle->writeData("lost"), std::errc::bad_file_descriptor);
    EXPECT_EQ(handle->closeFile(), std::errc::bad_file_descriptor);
    EXPECT_EQ(folder.readFile("file"), "kept");
}
