#include "core/logging/Logger.h"
#include "core/logging/FileWriter.h"
#include "core/logging/LogLevel.h"
#include "core/logging/Loggable.h"
#include "core/logging/LoggerConsole.h"

#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

class RecordingFileWriter final : public FileWriter {
public:
    void write(const std::string& msg) override { entries.push_back(msg); }
    std::vector<std::string> entries;
};

// Logs from its members like any agent type.
class Reporter final : public Loggable {
public:
    explicit Reporter(LogTag tag)
        : tag_(tag)
    {
    }
    LogTag defaultLoggingTag() const override { return tag_; }
    void report(LogLevel level, const std::string& text) const { VELM_LOG(level, text); }
    void reportCounting(int& produced) const { VELM_LOG(LogLevel::error, std::to_string(++produced)); }

private:
    LogTag tag_;
};

// A file writer that fails on every entry and reports it, as the disk stream does.
class FailingFileWriter final : public FileWriter, public Loggable {
public:
    LogTag defaultLoggingTag() const override { return LogTag::interactor; }
    void write(const std::string&) override
    {
        ++attempts;
        VELM_LOG(LogLevel::debug, "Can't write message to a file on disk");
    }
    int attempts = 0;
};

// "yyyy-MM-ddTHH:mm:ss+0100", digit for digit.
bool looksLikeDate(std::string_view text)
{
    const std::string_view pattern = "dddd-dd-ddTdd:dd:dd+0100";
    if (text.size() != pattern.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != pattern[i])
            return false;
    }
    return true;
}

} // namespace

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Logger::shared(); }
    void TearDown() override { Logger::setShared(previous_); }

    // A shared logger with a console of the given level writing into a recording file writer.
    std::shared_ptr<RecordingFileWriter> installConsole(LogLevel requiredLevel)
    {
        auto logger = std::make_shared<Logger>();
        auto console = std::make_shared<LoggerConsole>(requiredLevel);
        auto writer = std::make_shared<RecordingFileWriter>();
        console->setFileWriter(writer);
        logger->setActiveLogger(console);
        Logger::setShared(logger);
        return writer;
    }

private:
    std::shared_ptr<Logger> previous_;
};

TEST_F(LoggerTest, LevelMarksHaveTheirExactBytes)
{
    struct Case {
        LogLevel level;
        std::string_view mark;
        std::size_t bytes;
    };
    const Case cases[] = {
        {LogLevel::debug, "[\xF0\x9F\x92\xAC]", 6},
        {LogLevel::verbose, "[\xF0\x9F\x94\xAC]", 6},
        {LogLevel::info, "[\xE2\x84\xB9\xEF\xB8\x8F]", 8},
        {LogLevel::warning, "[\xE2\x9A\xA0\xEF\xB8\x8F]", 8},
        {LogLevel::error, "[\xF0\x9F\x94\xA5]", 6},
        {LogLevel::suppressAll, "[\xE2\x9D\x8C]", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(levelMark(c.level), c.mark);
        EXPECT_EQ(levelMark(c.level).size(), c.bytes);
    }
    EXPECT_EQ(logLevelFromInteger(4), LogLevel::error);
    EXPECT_EQ(logLevelFromInteger(6), std::nullopt);
    EXPECT_EQ(logLevelFromInteger(-1), std::nullopt);
}

TEST_F(LoggerTest, ConsoleLineJoinsMarkFileLineFunctionAndMessage)
{
    struct Case {
        std::string_view file;
        std::string expected;
    };
    const Case cases[] = {
        {"/src/Helpers/VELMLoger",
            "[\xF0\x9F\x94\xA5] VELMLoger VELMLoger[392]: write(_:level:) -> Stream full"},
        {"VELMLoger.cpp", "[\xF0\x9F\x94\xA5] VELMLoger VELMLoger.cpp[392]: write(_:level:) -> Stream full"},
        {"", "[\xF0\x9F\x94\xA5] VELMLoger [392]: write(_:level:) -> Stream full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(LoggerConsole::consoleLine(LogLevel::error, c.file, "write(_:level:)", 392, "Stream full"),
            c.expected);
    }
}

TEST_F(LoggerTest, ConsoleWritesTheLineToTheSystemLogAndADatedEntryToTheFile)
{
    ScopedEnvironmentVariable zone("TZ", "CET-1");
    auto writer = installConsole(LogLevel::debug);
    const Reporter reporter(LogTag::network);
    ::testing::internal::CaptureStderr();
    reporter.report(LogLevel::warning, "two\nlines");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(writer->entries.size(), 1u);
    const std::string& entry = writer->entries.front();
    // "\n" + "2024-03-05T14:07:09+0100" + ":" + the console line.
    const std::string_view date = std::string_view(entry).substr(1, 24);
    ASSERT_GT(entry.size(), 26u);
    EXPECT_EQ(entry[0], '\n');
    EXPECT_TRUE(looksLikeDate(date)) << date;
    EXPECT_EQ(entry[25], ':');
    const std::string line = entry.substr(26);
    EXPECT_EQ(line.rfind("[\xE2\x9A\xA0\xEF\xB8\x8F] VELMLoger LoggerTest.cpp[", 0), 0u) << line;
    EXPECT_NE(line.find("]: report -> two\nlines"), std::string::npos) << line;
    EXPECT_NE(printed.find(line), std::string::npos);
}

TEST_F(LoggerTest, RequiredLevelDropsLowerCallsWithoutProducingThem)
{
    struct Case {
        LogLevel required;
        std::vector<LogLevel> written;
    };
    const Case cases[] = {
        {LogLevel::debug,
            {LogLevel::debug, LogLevel::verbose, LogLevel::info, LogLevel::warning, LogLevel::error}},
        {LogLevel::warning, {LogLevel::warning, LogLevel::error}},
        {LogLevel::suppressAll, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.required));
        auto writer = installConsole(c.required);
        const Reporter reporter(LogTag::interactor);
        int produced = 0;
        ::testing::internal::CaptureStderr();
        for (const auto level :
            {LogLevel::debug, LogLevel::verbose, LogLevel::info, LogLevel::warning, LogLevel::error}) {
            Logger::shared()->log(
                level, LogTag::interactor, LogCaller {nullptr, "Reporter"}, "f", "g", 1, [&] {
                    ++produced;
                    return std::string(levelMark(level));
                });
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(writer->entries.size(), c.written.size());
        EXPECT_EQ(produced, static_cast<int>(c.written.size()));
    }
}

TEST_F(LoggerTest, DisabledTypeNamesAndTagsSilenceCallsWithoutProducingThem)
{
    auto writer = installConsole(LogLevel::debug);
    Logger::shared()->addDisabledSymbol("Reporter");
    int produced = 0;
    Reporter(LogTag::network).reportCounting(produced);
    EXPECT_EQ(produced, 0);

    installConsole(LogLevel::debug);
    Logger::shared()->addDisabledSymbol("view");
    Reporter(LogTag::view).reportCounting(produced);
    EXPECT_EQ(produced, 0);
    ::testing::internal::CaptureStderr();
    Reporter(LogTag::presenter).reportCounting(produced);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(produced, 1);
}

TEST_F(LoggerTest, NothingIsWrittenBeforeSetUp)
{
    Logger::setShared(std::make_shared<Logger>());
    int produced = 0;
    ::testing::internal::CaptureStderr();
    Reporter(LogTag::interactor).reportCounting(produced);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(produced, 0);
}

TEST_F(LoggerTest, AFailingFileWriterIsNotHandedItsOwnFailureReports)
{
    auto logger = std::make_shared<Logger>();
    auto console = std::make_shared<LoggerConsole>(LogLevel::debug);
    auto failing = std::make_shared<FailingFileWriter>();
    console->setFileWriter(failing);
    logger->setActiveLogger(console);
    Logger::setShared(logger);
    ::testing::internal::CaptureStderr();
    Reporter(LogTag::interactor).report(LogLevel::info, "first");
    Reporter(LogTag::interactor).report(LogLevel::info, "second");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(failing->attempts, 2);
    EXPECT_NE(printed.find("Can't write message to a file on disk"), std::string::npos);
}
