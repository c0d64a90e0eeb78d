#include "support/TemporaryDirectory.h"

#include <Foundation/NSOutputStream.h>

#include <gtest/gtest.h>

#include <system_error>

class NSOutputStreamTest : public ::testing::Test {
protected:
    TemporaryDirectory folder;
};

TEST_F(NSOutputStreamTest, OpeningTruncatesAnExistingFile)
{
    folder.writeFile("dump.json", "an older and longer dump");
    const auto stream = NSOutputStream::outputStreamToFileAtPath(folder.pathOf("dump.json"));
    ASSERT_TRUE(stream);
    EXPECT_FALSE(stream->hasSpaceAvailable());
    ASSERT_FALSE(stream->open());
    EXPECT_TRUE(stream->hasSpaceAvailable());
    EXPECT_FALSE(stream->write("[{"));
    EXPECT_FALSE(stream->write("}]"));
    EXPECT_FALSE(stream->close());
    EXPECT_FALSE(stream->hasSpaceAvailable());
    EXPECT_EQ(folder.readFile("dump.json"), "[{}]");
}

TEST_F(NSOutputStreamTest, AStreamThatCannotOpenHasNoSpace)
{
    const auto stream = NSOutputStream::outputStreamToFileAtPath(folder.pathOf("JSONs/dump.json"));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->open(), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(stream->hasSpaceAvailable());
    EXPECT_EQ(stream->write("[{}]"), std::errc::bad_file_descriptor);
    EXPECT_FALSE(stream->close());
}

TEST_F(NSOutputStreamTest, OpensOnlyOnce)
{
    const auto stream = NSOutputStream::outputStreamToFileAtPath(folder.pathOf("dump.json"));
    ASSERT_TRUE(stream);
    ASSERT_FALSE(stream->open());
    EXPECT_TRUE(stream->open());
    ASSERT_FALSE(stream->close());
    EXPECT_TRUE(stream->open());
}

TEST_F(NSOutputStreamTest, AnEmptyPathGivesNoStream)
{
    EXPECT_FALSE(NSOutputStream::outputStreamToFileAtPath(""));
}
