#include "commands/InspectHideCmd.h"
#include "commands/InspectLevel.h"
#include "commands/InspectMoveCmd.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/selection/ViewConverter.h"

#include "support/RunLoopTest.h"
#include "support/agent/RecordingPresenter.h"
#include "support/agent/RecordingSockets.h"

#include <UIKit/UIScreen.h>
#include <UIKit/UIView.h>

#include <gtest/gtest.h>

using velmora::AdminCmdSubtype;
using velmora::InspectLevel;
using velmora::InspectMoveCmd;
using velmora::JSONObject;
using velmora::SocketCmdError;
using velmora::SocketCmdException;
using velmora::XMLSelectionResult;

namespace {

// Answers a step with an element while steps are left, and records each step asked.
class SteppingConverter final : public velmora::ViewConverter {
public:
    XMLSelectionResult shiftSelection(std::int64_t by, const std::shared_ptr<UIView>&) override
    {
        steps.push_back(by);
        XMLSelectionResult result;
        if (found) {
            result.elementJSON = JSONObject {{"_id", "v3"}, {"name", "UIView"}, {"xpath", "//UIView[3]"}};
            result.totalCount = 4;
        }
        return result;
    }
    std::vector<std::int64_t> steps;
    bool found = true;
};

class InspectPointerCommandsTest : public RunLoopTest {
protected:
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    std::shared_ptr<SteppingConverter> converter = std::make_shared<SteppingConverter>();
};

SocketCmdError creationError(const JSONObject& data, const std::shared_ptr<RecordingPresenter>& presenter)
{
    try {
        InspectMoveCmd command(presenter, data);
    } catch (const SocketCmdException& error) {
        return error.error();
    }
    ADD_FAILURE() << "created from " << data.dump();
    return SocketCmdError::internalError;
}

} // namespace

TEST_F(InspectPointerCommandsTest, MoveFixesItsPointAtCreationAndAnswersNothing)
{
    const auto screen = UIScreen::mainScreen().bounds().size;
    InspectMoveCmd command(presenter, {{"uid", 1}, {"x", 0.5}, {"y", true}});
    EXPECT_EQ(command.position().x, screen.width / 2);
    EXPECT_EQ(command.position().y, screen.height);
    command.start();
    EXPECT_TRUE(command.isFinished());
    EXPECT_EQ(presenter->requests(), (std::vector<std::string> {"presentOverlay", "movePointer"}));
    EXPECT_EQ(presenter->pointerPosition().x, screen.width / 2);
}

TEST_F(InspectPointerCommandsTest, MoveRefusesBadInput)
{
    const struct {
        JSONObject data;
        SocketCmdError error;
    } cases[] = {
        {{{"x", 0.5}, {"y", 0.5}}, SocketCmdError::noId},
        {{{"uid", "1"}, {"x", 0.5}, {"y", 0.5}}, SocketCmdError::noId},
        {{{"uid", 1}, {"x", "0.5"}, {"y", 0.5}}, SocketCmdError::invalidFeedData},
        {{{"uid", 1}, {"x", 0.5}}, SocketCmdError::invalidFeedData},
        {{{"uid", 1}, {"x", 1e308}, {"y", 0.5}}, SocketCmdError::invalidFeedData},
    };
    for (const auto& c : cases)
        EXPECT_EQ(creationError(c.data, presenter), c.error) << c.data.dump();
}

TEST_F(InspectPointerCommandsTest, LevelStepsTheSharedSelectionAndMarksWhatItFinds)
{
    InspectLevel(presenter, sockets, converter, {{"uid", 4}}, AdminCmdSubtype::goUnder).start();
    InspectLevel(presenter, sockets, converter, {{"uid", 5}}, AdminCmdSubtype::goUpper).start();
    EXPECT_EQ(converter->steps, (std::vector<std::int64_t> {-1, 1}));
    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].event, "passToAdmin");
    EXPECT_EQ(sent[0].payload["uid"], "4");
    EXPECT_EQ(sent[0].payload["result"], "success");
    EXPECT_EQ(sent[0].payload["selectors"], (JSONObject {{"xpath", "//UIView[3]"}}));
    EXPECT_EQ(sent[0].payload["elementCount"], 4);
    EXPECT_EQ(presenter->requests(), (std::vector<std::string> {"showSelection", "showSelection"}));
}

TEST_F(InspectPointerCommandsTest, LevelWithoutAnElementAnswersFailedAndShowsNothing)
{
    converter->found = false;
    InspectLevel(presenter, sockets, converter, {{"uid", 6}}, AdminCmdSubtype::goUpper).start();
    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload["result"], "failed");
    EXPECT_EQ(sent[0].payload["type"], "elementNotFound");
    EXPECT_TRUE(presenter->requests().empty());
}

TEST_F(InspectPointerCommandsTest, HideAnswersFailedOnlyWhileTheOverlayShows)
{
    velmora::InspectHideCmd before(presenter, sockets);
    before.setIdentifier(6);
    before.start();
    presenter->presentOverlay();
    velmora::InspectHideCmd shown(presenter, sockets);
    shown.setIdentifier(6);
    shown.start();
    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].payload, (JSONObject {{"uid", "6"}, {"result", "success"}}));
    EXPECT_EQ(sent[1].payload, (JSONObject {{"uid", "6"}, {"result", "failed"}}));
    EXPECT_EQ(presenter->requests(),
        (std::vector<std::string> {
            "hideSelection", "showStatusBadge", "presentOverlay", "hideSelection", "showStatusBadge"}));
}
