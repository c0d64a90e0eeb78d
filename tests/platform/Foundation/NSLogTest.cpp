#include "support/TemporaryDirectory.h"

#include <Foundation/NSLog.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Sends standard error to a file for the life of the test.
class NSLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedStandardError_ = dup(STDERR_FILENO);
        const int capture
            = open(folder_.pathOf("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_NE(savedStandardError_, -1);
        ASSERT_NE(capture, -1);
        ASSERT_NE(dup2(capture, STDERR_FILENO), -1);
        close(capture);
    }

    void TearDown() override
    {
        if (savedStandardError_ == -1)
            return;
        dup2(savedStandardError_, STDERR_FILENO);
        close(savedStandardError_);
    }

    std::string written() const { return folder_.readFile("stderr"); }

private:
    TemporaryDirectory folder_;
    int savedStandardError_ = -1;
};

TEST_F(NSLogTest, WritesTheLineUnchangedWithALineFeed)
{
    // Were the line read as a format, %n would write through a garbage pointer.
    const std::string line
        = "[\xF0\x9F\x94\xA5] VELMLoger VELMLoger[392]: write(_:level:) -> 100% %s %n done";
    NSLog(line);
    NSLog("");
    EXPECT_EQ(written(), line + "\n\n");
}

TEST_F(NSLogTest, LinesOfConcurrentCallsNeverMix)
{
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 200;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < threadCount; ++t)
            threads.emplace_back([t] {
                const std::string line(3000, static_cast<char>('a' + t));
                for (int i = 0; i < linesPerThread; ++i)
                    NSLog(line);
            });
    }
    std::map<std::string, int> lineCounts;
    std::istringstream lines(written());
    for (std::string line; std::getline(lines, line);)
        ++lineCounts[line];
    ASSERT_EQ(lineCounts.size(), static_cast<std::size_t>(threadCount));
    for (const auto& [line, count] : lineCounts) {
        EXPECT_EQ(line, std::string(3000, line.front()));
        EXPECT_EQ(count, linesPerThread);
    }
}
