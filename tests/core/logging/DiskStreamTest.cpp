#include "core/logging/DiskStream.h"
#include "core/logging/Logger.h"
#include "core/logging/SetUpLogging.h"

#include "support/ScopedEnvironmentVariable.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

using namespace velmora;
namespace fs = std::filesystem;

class DiskStreamTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Logger::shared(); }
    void TearDown() override { Logger::setShared(previous_); }

    // The app's caches folder: the temporary folder's entry named after this test program.
    fs::path cachesFolder() const { return fs::path(caches_.path()) / "core_tests"; }
    std::vector<fs::path> filesIn(const std::string& folder) const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(cachesFolder() / folder))
            files.push_back(entry.path());
        return files;
    }
    std::string contentOf(const fs::path& file) const
    {
        return caches_.readFile(fs::relative(file, caches_.path()).string());
    }

    TemporaryDirectory caches_;
    ScopedEnvironmentVariable cacheHome_ {"XDG_CACHE_HOME", caches_.path()};

private:
    std::shared_ptr<Logger> previous_;
};

TEST_F(DiskStreamTest, SetUpEmptiesTheFoldersOfAnEarlierRun)
{
    caches_.writeFile("core_tests/XMLs/VELM+old.xml", "<old/>");
    caches_.writeFile("core_tests/Logs/Logs.txt", "old entries");
    caches_.writeFile("core_tests/Keep/other.txt", "not ours");
    setUpLogging();
    for (const auto* folder : {"JSONs", "XMLs", "Logs"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(fs::is_directory(cachesFolder() / folder));
        EXPECT_TRUE(filesIn(folder).empty());
    }
    EXPECT_TRUE(fs::exists(cachesFolder() / "Keep/other.txt"));
}

TEST_F(DiskStreamTest, LogFileStartsWithTheFirstEntryAndGrowsByEntries)
{
    setUpLogging();
    auto disk = Logger::shared()->diskStreamLogger();
    ASSERT_TRUE(disk);
    disk->write("\nfirst");
    disk->write("\nsecond");
    EXPECT_EQ(contentOf(cachesFolder() / "Logs/Logs.txt"), "\nfirst\nsecond");
}

TEST_F(DiskStreamTest, EntriesOfManyThreadsAllLandWholeAndOnce)
{
    setUpLogging();
    auto disk = Logger::shared()->diskStreamLogger();
    constexpr int threads = 8;
    constexpr int entriesPerThread = 500;
    // Entries of different lengths, up to a few pages, so that a torn write would show.
    const auto entry = [](int thread, int index) {
        return "\n" + std::to_string(thread) + ":" + std::to_string(index) + ":"
            + std::string(static_cast<std::size_t>((index * 37) % 9000), static_cast<char>('a' + thread));
    };
    {
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < threads; ++thread) {
            writers.emplace_back([&, thread] {
                for (int index = 0; index < entriesPerThread; ++index)
                    disk->write(entry(thread, index));
            });
        }
    }
    const std::string log = contentOf(cachesFolder() / "Logs/Logs.txt");
    std::set<std::string> expected;
    for (int thread = 0; thread < threads; ++thread) {
        for (int index = 0; index < entriesPerThread; ++index)
            expected.insert(entry(thread, index).substr(1));
    }
    ASSERT_EQ(log.front(), '\n');
    std::multiset<std::string> found;
    std::istringstream lines(log.substr(1));
    for (std::string line; std::getline(lines, line);)
        found.insert(line);
    EXPECT_EQ(found.size(), expected.size());
    EXPECT_TRUE(std::equal(found.begin(), found.end(), expected.begin(), expected.end()));
}

TEST_F(DiskStreamTest, LogFileIsMadeAgainWhenItOrItsFolderWentAway)
{
    setUpLogging();
    DiskStream disk(LogTag::interactor, LogLevel::debug);
    const fs::path logs = cachesFolder() / "Logs";
    disk.write("\nfirst");
    fs::remove(logs / "Logs.txt");
    disk.write("\nsecond");
    EXPECT_EQ(contentOf(logs / "Logs.txt"), "\nsecond");

    fs::remove_all(logs);
    {
        LogCapture capture;
        disk.write("\nlost");
        EXPECT_EQ(capture.messages(), std::vector<std::string> {"Can't write message to a file on disk"});
    }
    fs::create_directory(logs);
    disk.write("\nthird");
    EXPECT_EQ(contentOf(logs / "Logs.txt"), "\nthird");
}

TEST_F(DiskStreamTest, EveryWrittenLogLineIsAppendedWithItsDate)
{
    setUpLogging();
    ::testing::internal::CaptureStderr();
    VELM_LOG_AS("DiskStreamTest", LogTag::interactor, LogLevel::info, "hello disk");
    ::testing::internal::GetCapturedStderr();
    const std::string log = contentOf(cachesFolder() / "Logs/Logs.txt");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), '\n');
    EXPECT_NE(log.find("] VELMLoger DiskStreamTest.cpp["), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 10), "hello disk");
}

TEST_F(DiskStreamTest, DumpsAreNamedByTheirUtcSecondAndHoldTheirContent)
{
    setUpLogging();
    auto disk = Logger::shared()->diskStreamLogger();
    disk->writeXML("", LogLevel::debug);
    disk->writeJSON(JSONObject::object(), LogLevel::debug);
    const auto xmls = filesIn("XMLs");
    const auto jsons = filesIn("JSONs");
    ASSERT_EQ(xmls.size(), 1u);
    ASSERT_EQ(jsons.size(), 1u);
    EXPECT_EQ(contentOf(xmls.front()), "");
    EXPECT_EQ(contentOf(jsons.front()), "[{}]");
    const std::string xmlName = xmls.front().filename().string();
    // "VELM+2024-03-05 13:07:09 +0000.xml"
    EXPECT_EQ(xmlName.size(), std::string("VELM+2024-03-05 13:07:09 +0000.xml").size()) << xmlName;
    EXPECT_EQ(xmlName.rfind("VELM+", 0), 0u);
    EXPECT_EQ(xmlName.substr(xmlName.size() - 10), " +0000.xml");
}

TEST_F(DiskStreamTest, JsonDumpIsTheDictionaryInAOneElementArray)
{
    setUpLogging();
    Logger::shared()->diskStreamLogger()->writeJSON(
        JSONObject {{"nodeName", "UIWindow"}, {"nodeType", 1}}, LogLevel::debug);
    const auto jsons = filesIn("JSONs");
    ASSERT_EQ(jsons.size(), 1u);
    EXPECT_EQ(JSONObject::parse(contentOf(jsons.front())),
        JSONObject::array({{{"nodeName", "UIWindow"}, {"nodeType", 1}}}));
}

// A structure already written as text is dumped as it is, with the dictionary dump's lines.
TEST_F(DiskStreamTest, JsonTextDumpHoldsTheTextAsGiven)
{
    setUpLogging();
    LogCapture capture;
    DiskStream disk(LogTag::interactor, LogLevel::debug);
    const std::string text = R"([{"nodeName":"UIWindow","nodeType":1}])";
    disk.writeJSONText(text, LogLevel::debug);
    const auto jsons = filesIn("JSONs");
    ASSERT_EQ(jsons.size(), 1u);
    EXPECT_EQ(contentOf(jsons.front()), text);
    const auto messages = capture.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("save JSON to file pathfile://", 0), 0u) << messages[0];
}

// The dump is written without copying the dictionary into its array, yet refuses what the
// JSON writer refuses of that array: the nesting counts one more level inside it.
TEST_F(DiskStreamTest, JsonDumpRefusesWhatTheWriterRefusesOfItsArray)
{
    // An object holding arrays nested so that the object's own depth is depth.
    const auto nestedTo = [](std::size_t depth) {
        auto nested = JSONObject::array();
        for (std::size_t level = 2; level < depth; ++level)
            nested = JSONObject::array({nested});
        return JSONObject {{"a", nested}};
    };
    const std::string invalidText("\xC0\xAF");
    struct Case {
        const char* name;
        JSONObject dictionary;
        bool written;
    };
    const std::vector<Case> cases {
        {"deepest that fits", nestedTo(511), true},
        {"one level too deep", nestedTo(512), false},
        {"a plain value", JSONObject(5), true},
        {"invalid UTF-8", JSONObject {{"a", invalidText}}, false},
        {"an infinite number", JSONObject {{"a", std::numeric_limits<double>::infinity()}}, false},
    };
    setUpLogging();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(cachesFolder() / "JSONs");
        fs::create_directory(cachesFolder() / "JSONs");
        LogCapture capture;
        DiskStream disk(LogTag::interactor, LogLevel::debug);
        disk.writeJSON(c.dictionary, LogLevel::debug);
        const auto jsons = filesIn("JSONs");
        ASSERT_EQ(jsons.size(), 1u);
        const auto content = contentOf(jsons.front());
        if (c.written) {
            EXPECT_EQ(JSONObject::parse(content), JSONObject::array({c.dictionary}));
            EXPECT_FALSE(capture.contains("Write JSON to file failed: Invalid argument"));
        } else {
            EXPECT_EQ(content, "");
            EXPECT_TRUE(capture.contains("Write JSON to file failed: Invalid argument"));
        }
    }
}

TEST_F(DiskStreamTest, DumpBelowTheRequiredLevelWritesAndLogsNothing)
{
    setUpLogging();
    LogCapture capture;
    DiskStream strict(LogTag::interactor, LogLevel::info);
    strict.writeXML("<a/>", LogLevel::debug);
    strict.writeJSON(JSONObject::object(), LogLevel::verbose);
    EXPECT_TRUE(filesIn("XMLs").empty());
    EXPECT_TRUE(filesIn("JSONs").empty());
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(DiskStreamTest, DumpsReportWhereTheyGo)
{
    setUpLogging();
    LogCapture capture;
    DiskStream disk(LogTag::interactor, LogLevel::debug);
    disk.writeXML("<a/>", LogLevel::debug);
    const auto messages = capture.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("try to save xml in file://", 0), 0u) << messages[0];
    EXPECT_EQ(messages[1].rfind("xml saved in file://", 0), 0u) << messages[1];
    EXPECT_NE(messages[1].find("/XMLs/VELM+"), std::string::npos);
    EXPECT_NE(messages[1].find("%20+0000.xml"), std::string::npos) << messages[1];
}

TEST_F(DiskStreamTest, FailuresAreLoggedAndNothingElseHappens)
{
    setUpLogging();
    LogCapture capture;
    DiskStream disk(LogTag::interactor, LogLevel::debug);
    fs::remove_all(cachesFolder() / "XMLs");
    disk.writeXML("<a/>", LogLevel::debug);
    EXPECT_TRUE(capture.contains("Can't write XML to file on disk"));
    disk.createFolder((cachesFolder() / "Logs").string());
    EXPECT_EQ(capture.messages().back().rfind("Can't create item at file://", 0), 0u);
}

TEST_F(DiskStreamTest, WithoutACachesFolderNothingIsWritten)
{
    ScopedEnvironmentVariable noCache("XDG_CACHE_HOME", std::nullopt);
    ScopedEnvironmentVariable noHome("HOME", std::nullopt);
    DiskStream disk(LogTag::interactor, LogLevel::debug);
    EXPECT_EQ(disk.folderURL(DiskFolder::logs), std::nullopt);
    LogCapture capture;
    disk.write("\nentry");
    disk.writeXML("<a/>", LogLevel::debug);
    disk.removeFolders();
    EXPECT_TRUE(capture.entries().empty());
}
