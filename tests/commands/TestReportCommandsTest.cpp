#include "commands/PreviewDataCommand.h"
#include "commands/TestQueryCommand.h"
#include "commands/TestSummaryCommand.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/selection/ViewConverter.h"

#include "support/agent/RecordingPresenter.h"

#include <UIKit/UIView.h>

#include <gtest/gtest.h>

using velmora::JSONObject;
using velmora::PreviewDataCommand;
using velmora::PreviewDataModel;
using velmora::PreviewDataResultType;
using velmora::SocketCmdError;
using velmora::SocketCmdException;

namespace {

// Records the XPaths asked and finds nothing.
class AskedXPaths final : public velmora::ViewConverter {
public:
    velmora::XMLSelectionResult selectElement(
        const std::string& xPath, const std::shared_ptr<UIView>&, std::optional<std::int64_t>) override
    {
        asked.push_back(xPath);
        return {};
    }
    std::vector<std::string> asked;
};

template <typename Make> SocketCmdError creationError(Make make)
{
    try {
        make();
    } catch (const SocketCmdException& error) {
        return error.error();
    }
    ADD_FAILURE() << "created";
    return SocketCmdError::internalError;
}

} // namespace

TEST(TestReportCommandsTest, PreviewReadsItsTextsLeniently)
{
    const struct {
        JSONObject json;
        PreviewDataModel model;
    } cases[] = {
        {{{"result", "warning"}, {"title", "T"}}, {PreviewDataResultType::warning, "T", "", ""}},
        {{{"result", "fail"}, {"title", 1}, {"description", "D"}, {"val", {{"xpath", "//UIButton"}}}},
            {PreviewDataResultType::fail, "", "D", "//UIButton"}},
        {{{"result", "exit"}, {"val", "//UIButton"}}, {PreviewDataResultType::exit, "", "", ""}},
        {{{"result", "exit"}, {"val", {{"xpath", 3}}}}, {PreviewDataResultType::exit, "", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewDataCommand(nullptr, nullptr, c.json).dataModel(), c.model) << c.json.dump();
}

TEST(TestReportCommandsTest, PreviewSelectsTheFirstHitAndShowsTheMessage)
{
    auto presenter = std::make_shared<RecordingPresenter>();
    auto converter = std::make_shared<AskedXPaths>();
    PreviewDataCommand command(presenter, converter, {{"result", "success"}, {"val", {{"xpath", "//A"}}}});
    command.start();
    EXPECT_TRUE(command.isFinished());
    EXPECT_EQ(converter->asked, std::vector<std::string> {"//A"});
    EXPECT_EQ(presenter->requests(), std::vector<std::string> {"showPreview"});
}

TEST(TestReportCommandsTest, SummaryShowsItsResult)
{
    auto presenter = std::make_shared<RecordingPresenter>();
    velmora::TestSummaryCommand command(presenter, {{"result", "exit"}});
    EXPECT_EQ(command.result(), velmora::TestSummaryResultType::exit);
    command.start();
    EXPECT_EQ(presenter->requests(), std::vector<std::string> {"showTestResult"});
}

TEST(TestReportCommandsTest, BadResultsAndEveryTestQueryAreRefused)
{
    for (const JSONObject& json : {JSONObject {{"result", "Success"}}, JSONObject {{"result", 1}},
             JSONObject::object(), JSONObject::array()}) {
        EXPECT_EQ(creationError([&] { velmora::TestSummaryCommand(nullptr, json); }),
            SocketCmdError::invalidFeedData)
            << json.dump();
        EXPECT_EQ(creationError([&] { PreviewDataCommand(nullptr, nullptr, json); }),
            SocketCmdError::invalidFeedData)
            << json.dump();
    }
    for (const char* type : {"assert", "button", "wait", "other"})
        EXPECT_EQ(creationError([&] {
            velmora::TestQueryCommand(nullptr, {{"type", type}});
        }),
            SocketCmdError::invalidType);
}
