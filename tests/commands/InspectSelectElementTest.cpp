#include "commands/InspectSelectElement.h"

#include "core/commands/SocketCmdError.h"
#include "viewtree/selection/ViewConverter.h"

#include "support/RunLoopTest.h"
#include "support/agent/LogCapture.h"
#include "support/agent/RecordingPresenter.h"
#include "support/agent/RecordingSockets.h"

#include <UIKit/UIView.h>

#include <gtest/gtest.h>

using velmora::InspectSelectElement;
using velmora::JSONObject;
using velmora::XMLSelectionResult;

namespace {

// Answers every selection with one element, and can cancel the asking command meanwhile.
class ScriptedConverter final : public velmora::ViewConverter {
public:
    XMLSelectionResult selectElementById(const std::string& id, const std::shared_ptr<UIView>&) override
    {
        askedIds.push_back(id);
        return answer();
    }
    XMLSelectionResult selectElement(
        const std::string& xPath, const std::shared_ptr<UIView>&, std::optional<std::int64_t> index) override
    {
        askedXPaths.push_back(xPath);
        askedIndex = index;
        return answer();
    }

    std::vector<std::string> askedIds;
    std::vector<std::string> askedXPaths;
    std::optional<std::int64_t> askedIndex;
    InspectSelectElement* cancelling = nullptr;

private:
    XMLSelectionResult answer() const
    {
        if (cancelling)
            cancelling->cancel();
        XMLSelectionResult result;
        result.elementJSON = JSONObject {{"_id", "b2"}, {"name", "UIButton"}, {"xpath", "//UIButton[2]"}};
        result.totalCount = 3;
        return result;
    }
};

class InspectSelectElementTest : public RunLoopTest {
protected:
    std::shared_ptr<InspectSelectElement> make(const JSONObject& data)
    {
        return std::make_shared<InspectSelectElement>(presenter, sockets, converter, data);
    }

    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<RecordingSockets> sockets = std::make_shared<RecordingSockets>();
    std::shared_ptr<ScriptedConverter> converter = std::make_shared<ScriptedConverter>();
};

} // namespace

TEST_F(InspectSelectElementTest, SelectorsAreEchoedAndAnIdentifierSelectionCarriesItsXPath)
{
    LogCapture logs;
    const auto selectors = JSONObject {{"xpath", "//UIButton"}, {"ifMultipleFoundReturn", 2}};
    make({{"uid", 1}, {"selectors", selectors}})->start();
    make({{"uid", 2}, {"_id", 5}})->start();
    EXPECT_EQ(converter->askedXPaths, std::vector<std::string> {"//UIButton"});
    EXPECT_EQ(converter->askedIndex, 1);
    EXPECT_EQ(converter->askedIds, std::vector<std::string> {""});
    EXPECT_TRUE(logs.contains("create xPath using " + selectors.dump() + ", multipleId = Optional(1)"));

    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].payload["selectors"], selectors);
    EXPECT_EQ(sent[1].payload["selectors"], (JSONObject {{"xpath", "//UIButton[2]"}}));
    for (const auto& reply : sent) {
        EXPECT_EQ(reply.event, "passToAdmin");
        EXPECT_EQ(reply.payload["elementCount"], 3);
        EXPECT_FALSE(reply.payload["info"].contains("xpath"));
    }
    EXPECT_EQ(presenter->requests(), (std::vector<std::string> {"showSelection", "showSelection"}));
}

TEST_F(InspectSelectElementTest, ACommandCancelledWhileSelectingSendsAndShowsNothing)
{
    const auto command = make({{"uid", 1}, {"_id", "b2"}});
    converter->cancelling = command.get();
    command->start();
    EXPECT_TRUE(command->isFinished());
    EXPECT_EQ(sockets->count(), 0u);
    EXPECT_TRUE(presenter->requests().empty());
}
