#include "integration/SceneAdminExchange.h"
#include "scene/SearchViewController.h"
#include "scene/TVDemoScene.h"

#include <UIKit/UILabel.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UISearchBarDelegateObject.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextFieldDelegateObject.h>
#include <UIKit/UIViewController.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

using nlohmann::json;

namespace {

struct DelegateCall {
    std::string method;
    NSRange range {};
    std::string text;

    friend bool operator==(const DelegateCall&, const DelegateCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const DelegateCall& call)
{
    return out << call.method << "(" << call.range.location << "," << call.range.length << ") " << call.text;
}

// A text field delegate that refuses digits and records every call.
class RecordingFieldDelegate final : public UITextFieldDelegateObject<RecordingFieldDelegate> {
public:
    bool textFieldShouldClear(UITextField&) override
    {
        calls.push_back({"clear", {}, {}});
        return false;
    }
    bool textField(UITextField&, NSRange range, const std::string& replacement) override
    {
        calls.push_back({"change", range, replacement});
        return !std::isdigit(static_cast<unsigned char>(replacement.front()));
    }
    void textFieldDidEndEditing(UITextField& field) override { calls.push_back({"end", {}, field.text()}); }

    std::vector<DelegateCall> calls;
};

// A search bar delegate with both the question and the notification.
class RecordingBarDelegate final : public UISearchBarDelegateObject<RecordingBarDelegate> {
public:
    bool searchBar(UISearchBar&, NSRange range, const std::string& replacement) override
    {
        calls.push_back({"change", range, replacement});
        return replacement != "x";
    }
    void searchBarTextDidChange(UISearchBar&, const std::string& text) override
    {
        calls.push_back({"didChange", {}, text});
    }
    void searchBarTextDidEndEditing(UISearchBar& bar) override { calls.push_back({"end", {}, bar.text()}); }

    std::vector<DelegateCall> calls;
};

// A search bar delegate that implements only the notification, and records the texts it is told.
class ChangeRecordingBarDelegate final : public UISearchBarDelegateObject<ChangeRecordingBarDelegate> {
public:
    void searchBarTextDidChange(UISearchBar&, const std::string& text) override { texts.push_back(text); }

    std::vector<std::string> texts;
};

constexpr std::int64_t notFound = 9223372036854775807;

} // namespace

// The agent on the sample scene, asked data-grabber lookups by the loopback server.
class GrabberCommandTest : public SceneAdminExchange {
protected:
    static std::string grabberFrame(const json& payload) { return frame("dataGrabber", payload); }

    // The payloads of the "dataGrabber" frames received so far.
    std::vector<json> grabberReplies() const
    {
        std::vector<json> replies;
        for (const auto& text : receivedTexts()) {
            const auto parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
            if (parsed.is_array() && parsed.size() == 2 && parsed[0] == "dataGrabber")
                replies.push_back(parsed[1]);
        }
        return replies;
    }
    // Waits until count grabber replies have arrived.
    bool waitForReplies(std::size_t count)
    {
        return runUntil([&] { return grabberReplies().size() >= count; });
    }
    // Sends a ping and waits for its answer: everything the main thread had to do before is done.
    void settle()
    {
        const std::int64_t marker = nextMarker_++;
        const auto pong = json::array({"passToAdmin", {{"uid", marker}, {"type", "pong"}}});
        server().sendText(json::array({"adminCommand", {{"type", "ping"}, {"uid", marker}}}).dump());
        ASSERT_TRUE(runUntil([&] {
            const auto texts = receivedTexts();
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) {
                return json::parse(text, nullptr, /*allow_exceptions=*/false) == pong;
            });
        }));
    }
    // The one reply to a data-grabber request that does not repeat (in place of the admin one).
    json ask(const json& payload)
    {
        const auto before = grabberReplies().size();
        server().sendText(grabberFrame(payload));
        EXPECT_TRUE(waitForReplies(before + 1)) << payload.dump().substr(0, 200);
        settle();
        const auto replies = grabberReplies();
        EXPECT_EQ(replies.size(), before + 1) << payload.dump().substr(0, 200);
        return replies.size() > before ? replies[before] : json();
    }
    // Lets n intervals of seconds pass, waiting for a reply after each.
    void repeat(std::size_t n, double seconds)
    {
        for (std::size_t i = 0; i < n; ++i) {
            const auto before = grabberReplies().size();
            advance(seconds);
            ASSERT_TRUE(waitForReplies(before + 1));
        }
    }
    // Lets n intervals pass and checks that nothing more arrives.
    void expectSilence(std::size_t n, double seconds)
    {
        const auto before = grabberReplies().size();
        for (std::size_t i = 0; i < n; ++i) {
            advance(seconds);
            settle();
        }
        EXPECT_EQ(grabberReplies().size(), before);
    }

private:
    std::int64_t nextMarker_ = 2000;
};

TEST_F(GrabberCommandTest, CreationErrorsAreAnswered)
{
    struct Case {
        json payload;
        json reply;
    };
    const auto internal = [](std::int64_t uid) {
        return json {{"errorType", "internalError"}, {"uid", uid}};
    };
    const std::vector<Case> cases {
        {{{"type", "elementProps"}, {"uid", 5}}, internal(5)},
        {{{"type", "elementExists"}, {"uid", 5}, {"selector", "Play"}}, internal(5)},
        {{{"type", "elementExists"}, {"selector", json::object()}}, internal(notFound)},
        {{{"type", "elementExists"}}, internal(notFound)},
        {{{"type", "location"}, {"uid", "7"}}, internal(notFound)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.payload), c.reply) << c.payload.dump();
}

TEST_F(GrabberCommandTest, LookupsAnswerOnce)
{
    struct Case {
        json payload;
        json reply;
    };
    const std::vector<Case> cases {
        {{{"type", "location"}, {"uid", 7}}, {{"location", "Home"}, {"uid", 7}}},
        {{{"type", "location"}, {"uid", 8}, {"repeatInterval", "500"}}, {{"location", "Home"}, {"uid", 8}}},
        {{{"type", "elementExists"}, {"uid", 3}, {"selector", {{"text", "Play"}}}},
            {{"elementExists", true}, {"uid", 3}}},
        {{{"type", "elementExists"}, {"uid", 3}, {"selector", {{"text", "Nowhere"}}}},
            {{"elementExists", false}, {"uid", 3}}},
        {{{"type", "elementProps"}, {"uid", 4}, {"selector", {{"text", "Nowhere"}}}},
            {{"elementExists", false}, {"uid", 4}}},
        {{{"type", "elementProps"}, {"uid", 4}, {"selector", {{"xpath", "//*["}}}},
            {{"errorType", "syntaxError"}, {"uid", 4}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.payload), c.reply) << c.payload.dump();
    // A request repeating only by a text interval runs once.
    expectSilence(2, 0.5);
}

TEST_F(GrabberCommandTest, ElementPropsGiveTheAttributesWithAnIdentifier)
{
    const auto reply = ask({{"type", "elementProps"}, {"uid", 4}, {"selector", {{"text", "Play"}}}});
    ASSERT_TRUE(reply.contains("elementProps")) << reply.dump();
    EXPECT_EQ(reply["uid"], 4);
    const auto& props = reply["elementProps"];
    EXPECT_TRUE(props.contains("_id"));
    EXPECT_FALSE(props.contains("xpath"));
    EXPECT_EQ(props.value("text", json()), "Play");
}

TEST_F(GrabberCommandTest, RepeatingLookupAnswersEachIntervalUntilCancelled)
{
    struct Case {
        json payload;
        json reply;
    };
    const std::vector<Case> cases {
        {{{"type", "location"}, {"uid", 7}, {"repeatInterval", 500}}, {{"location", "Home"}, {"uid", 7}}},
        {{{"type", "elementExists"}, {"uid", 7}, {"repeatInterval", 500}, {"selector", {{"text", "Play"}}}},
            {{"elementExists", true}, {"uid", 7}}},
        {{{"type", "elementExists"}, {"uid", 7}, {"repeatInterval", 500},
             {"selector", {{"text", "Nowhere"}}}},
            {{"elementExists", false}, {"uid", 7}}},
    };
    for (const auto& c : cases) {
        const auto before = grabberReplies().size();
        server().sendText(grabberFrame(c.payload));
        ASSERT_TRUE(waitForReplies(before + 1));
        settle();
        repeat(3, 0.5);
        server().sendText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", 7}}));
        settle();
        expectSilence(3, 0.5);
        const auto replies = grabberReplies();
        ASSERT_EQ(replies.size(), before + 4) << c.payload.dump();
        for (auto index = before; index < replies.size(); ++index)
            EXPECT_EQ(replies[index], c.reply);
    }
}

TEST_F(GrabberCommandTest, InvalidXPathEndsTheChainAfterOneReply)
{
    server().sendText(grabberFrame(
        {{"type", "elementProps"}, {"uid", 4}, {"repeatInterval", 500}, {"selector", {{"xpath", "//*["}}}}));
    ASSERT_TRUE(waitForReplies(1));
    settle();
    expectSilence(3, 0.5);
    EXPECT_EQ(grabberReplies(), (std::vector<json> {{{"errorType", "syntaxError"}, {"uid", 4}}}));
}

TEST_F(GrabberCommandTest, OneCancelStopsOnlyOneOfTwoChainsWithTheSameIdentifier)
{
    server().sendText(grabberFrame({{"type", "location"}, {"uid", 9}, {"repeatInterval", 500}}));
    server().sendText(grabberFrame(
        {{"type", "elementExists"}, {"uid", 9}, {"repeatInterval", 500}, {"selector", {{"text", "Play"}}}}));
    ASSERT_TRUE(waitForReplies(2));
    settle();
    server().sendText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", 9}}));
    settle();
    repeat(2, 0.5);
    settle();
    // One chain goes on, one reply per interval.
    EXPECT_EQ(grabberReplies().size(), 4u);
    server().sendText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", 9}}));
    settle();
    expectSilence(2, 0.5);
}

TEST_F(GrabberCommandTest, OddIntervalsAreAnsweredAndTheAgentStaysUp)
{
    std::int64_t uid = 11;
    for (const json& interval : {json(0), json(-5), json(1e308)}) {
        const auto before = grabberReplies().size();
        server().sendText(grabberFrame({{"type", "location"}, {"uid", uid}, {"repeatInterval", interval}}));
        ASSERT_TRUE(waitForReplies(before + 1)) << interval;
        EXPECT_EQ(grabberReplies()[before], (json {{"location", "Home"}, {"uid", uid}}));
        // Each chain has its own identifier: a fast one may outrun its cancel by a reply or two.
        server().sendText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", uid}}));
        settle();
        advance(0.1);
        settle();
        ++uid;
    }
    const json answer {{"location", "Home"}, {"uid", 99}};
    server().sendText(grabberFrame({{"type", "location"}, {"uid", 99}}));
    EXPECT_TRUE(runUntil([&] {
        const auto replies = grabberReplies();
        return std::find(replies.begin(), replies.end(), answer) != replies.end();
    }));
}

// Thirty lookups repeating every 100 ms, and the server drops the connection. From 3 to 8 seconds
// after, no lookup runs (none logs its run), and nothing else is logged either; once the agent is
// connected again, every chain answers at once and goes on.
TEST_F(GrabberCommandTest, RepeatsRestWhileNoServerListensAndAnswerOnceOneDoes)
{
    constexpr std::int64_t firstUid = 100;
    constexpr std::int64_t chains = 30;
    for (auto uid = firstUid; uid < firstUid + chains; ++uid) {
        server().sendText(grabberFrame({{"type", "elementProps"}, {"uid", uid}, {"repeatInterval", 100},
            {"selector", {{"text", "Play"}}}}));
    }
    for (std::size_t round = 1; round <= 3; ++round) {
        if (round > 1)
            advance(0.1);
        ASSERT_TRUE(runUntil([&] { return grabberReplies().size() == round * chains; }, 60.0));
    }

    server().dropConnection();
    ASSERT_TRUE(waitForLog("Unknown event case received peerClosed"));
    ASSERT_TRUE(runUntil([&] { return shownStatuses().back() == velmora::DeviceStatus::offline; }));
    advance(3.0);
    const auto linesAtThreeSeconds = loggedLineCount();
    for (int step = 0; step < 50; ++step)
        advance(0.1);
    EXPECT_EQ(loggedLineCount(), linesAtThreeSeconds);

    const auto before = grabberReplies().size();
    ASSERT_TRUE(connect(2));
    ASSERT_TRUE(runUntil([&] { return grabberReplies().size() >= before + chains; }, 60.0));
    std::vector<std::int64_t> answered;
    for (auto index = before; index < before + chains; ++index)
        answered.push_back(grabberReplies()[index].value("uid", std::int64_t {0}));
    std::sort(answered.begin(), answered.end());
    std::vector<std::int64_t> expected(chains);
    std::iota(expected.begin(), expected.end(), firstUid);
    EXPECT_EQ(answered, expected);
    for (auto uid = firstUid; uid < firstUid + chains; ++uid)
        server().sendText(grabberFrame({{"type", "cancelInterval"}, {"cancelInterval", uid}}));
    settle();
}

// The sample app started on its Search tab, for typing.
class SetTextCommandTest : public GrabberCommandTest {
protected:
    void SetUp() override
    {
        GrabberCommandTest::SetUp();
        tvdemo::disconnectTVDemoScene(scene);
        scene = tvdemo::makeTVDemoScene({.tab = tvdemo::TVDemoTab::search});
    }
    json setText(const std::string& identifier, const std::string& value, std::int64_t uid = 20)
    {
        return ask({{"type", "setText"}, {"uid", uid}, {"value", value},
            {"selector", {{"xpath", "//*[@accessibilityIdentifier='" + identifier + "']"}}}});
    }
};

TEST_F(SetTextCommandTest, TypesIntoTheSearchBarOneCharacterAtATime)
{
    const auto delegate = std::make_shared<ChangeRecordingBarDelegate>();
    scene.search->searchBar()->setDelegate(delegate);
    EXPECT_EQ(setText("search.bar", "Dune"), (json {{"setText", true}, {"uid", 20}}));
    EXPECT_EQ(scene.search->searchBar()->text(), "Dune");
    EXPECT_EQ(delegate->texts, (std::vector<std::string> {"D", "Du", "Dun", "Dune"}));
}

TEST_F(SetTextCommandTest, OffersCombiningMarksAndJoinedEmojiWhole)
{
    const auto delegate = std::make_shared<ChangeRecordingBarDelegate>();
    scene.search->searchBar()->setDelegate(delegate);
    const std::string accented = "e\xCC\x81"; // e with a combining acute accent
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    EXPECT_EQ(setText("search.bar", accented + family), (json {{"setText", true}, {"uid", 20}}));
    EXPECT_EQ(delegate->texts, (std::vector<std::string> {accented, accented + family}));
}

// The sample app's own delegate shows the text typed and keeps only the last few searches, so
// that long and many texts cost it no more per character.
TEST_F(SetTextCommandTest, TheSearchScreenShowsTheTextAndRemembersTheLastFewSearches)
{
    const std::size_t searches = tvdemo::SearchViewController::rememberedSearches + 2;
    for (std::size_t i = 0; i < searches; ++i)
        EXPECT_EQ(
            setText("search.bar", "Dune " + std::to_string(i)), (json {{"setText", true}, {"uid", 20}}));
    std::deque<std::string> expected;
    for (std::size_t i = searches - tvdemo::SearchViewController::rememberedSearches; i < searches; ++i)
        expected.push_back("Dune " + std::to_string(i));
    EXPECT_EQ(scene.search->searches(), expected);
    EXPECT_EQ(scene.search->results()->text(), "Results for \u201C" + expected.back() + "\u201D");
}

TEST_F(SetTextCommandTest, RepliesForEachKindOfTarget)
{
    struct Case {
        std::string identifier;
        std::string value;
        json reply;
    };
    const std::vector<Case> cases {
        {"search.code", "Save20", {{"setText", false}, {"uid", 20}}},
        {"search.code", "AB12", {{"setText", true}, {"uid", 20}}},
        {"search.results", "x", {{"errorType", "elementNotSupported"}, {"uid", 20}}},
        {"nowhere", "x", {{"elementExists", false}, {"uid", 20}}},
        {"search.bar", std::string(10'000, 'q'), {{"setText", true}, {"uid", 20}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(setText(c.identifier, c.value), c.reply) << c.identifier;
    EXPECT_TRUE(waitForLog("element can not Become First Responder"));
}

TEST_F(SetTextCommandTest, RefusedCharactersStayOut)
{
    EXPECT_EQ(setText("search.code", "Save20"), (json {{"setText", false}, {"uid", 20}}));
    EXPECT_EQ(scene.search->codeField()->text(), "S20");
}

TEST_F(SetTextCommandTest, CreationErrorsAreAnswered)
{
    struct Case {
        json payload;
        json reply;
    };
    const auto internal = [](std::int64_t uid) {
        return json {{"errorType", "internalError"}, {"uid", uid}};
    };
    const std::vector<Case> cases {
        {{{"type", "setText"}, {"uid", 21}, {"selector", {{"text", "x"}}}}, internal(21)},
        {{{"type", "setText"}, {"uid", 21}, {"value", 5}, {"selector", {{"text", "x"}}}}, internal(21)},
        {{{"type", "setText"}, {"value", "x"}, {"selector", {{"text", "x"}}}}, internal(notFound)},
        {{{"type", "setText"}, {"uid", 22}, {"value", "x"}}, internal(22)},
        {{{"type", "setText"}, {"uid", 23}, {"value", "x"}, {"selector", {{"xpath", "//*["}}}},
            {{"errorType", "syntaxError"}, {"uid", 23}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.payload), c.reply) << c.payload.dump();
    EXPECT_TRUE(waitForLog("can't init SetText wihtout value"));
}

TEST_F(SetTextCommandTest, DelegatesAreToldInOrderWithTheInsertionPoint)
{
    const auto fieldDelegate = std::make_shared<RecordingFieldDelegate>();
    scene.search->codeField()->setText("old");
    scene.search->codeField()->setDelegate(fieldDelegate);
    EXPECT_EQ(setText("search.code", "ab1c"), (json {{"setText", false}, {"uid", 20}}));
    EXPECT_EQ(scene.search->codeField()->text(), "abc");
    EXPECT_EQ(fieldDelegate->calls,
        (std::vector<DelegateCall> {{"clear", {}, {}}, {"change", {0, 0}, "a"}, {"change", {1, 0}, "b"},
            {"change", {2, 0}, "1"}, {"change", {2, 0}, "c"}, {"end", {}, "abc"}}));

    const auto barDelegate = std::make_shared<RecordingBarDelegate>();
    scene.search->searchBar()->setDelegate(barDelegate);
    EXPECT_EQ(setText("search.bar", "\xC3\xA9x"), (json {{"setText", false}, {"uid", 20}}));
    EXPECT_EQ(barDelegate->calls,
        (std::vector<DelegateCall> {{"change", {0, 0}, "\xC3\xA9"}, {"didChange", {}, "\xC3\xA9"},
            {"change", {2, 0}, "x"}, {"end", {}, "\xC3\xA9"}}));

    // An empty value clears the control and ends editing.
    fieldDelegate->calls.clear();
    EXPECT_EQ(setText("search.code", ""), (json {{"setText", true}, {"uid", 20}}));
    EXPECT_EQ(fieldDelegate->calls, (std::vector<DelegateCall> {{"clear", {}, {}}, {"end", {}, ""}}));
}

TEST_F(SetTextCommandTest, WaitsForAPresentationToEndThenFillsOnce)
{
    const auto fieldDelegate = std::make_shared<RecordingFieldDelegate>();
    scene.search->codeField()->setDelegate(fieldDelegate);
    auto presented = std::make_shared<UIViewController>();
    scene.tabs->presentViewController(presented);
    presented->setBeingPresented(true);
    const auto request = [](const std::string& value) {
        return grabberFrame({{"type", "setText"}, {"uid", 30}, {"value", value},
            {"selector", {{"xpath", "//*[@accessibilityIdentifier='search.code']"}}}});
    };
    server().sendText(request("OLD"));
    // A newer request with the same identifier takes the waiting one's place.
    server().sendText(request("NEW"));
    settle();
    expectSilence(3, 0.1);
    EXPECT_TRUE(fieldDelegate->calls.empty());

    presented->setBeingPresented(false);
    advance(0.1);
    ASSERT_TRUE(waitForReplies(1));
    settle();
    expectSilence(3, 0.1);
    EXPECT_EQ(grabberReplies(), (std::vector<json> {{{"setText", true}, {"uid", 30}}}));
    EXPECT_EQ(scene.search->codeField()->text(), "NEW");
    EXPECT_EQ(
        std::count(fieldDelegate->calls.begin(), fieldDelegate->calls.end(), DelegateCall {"clear", {}, {}}),
        1);
}

TEST_F(SetTextCommandTest, AWatchedControllerThatGoesAwayEndsTheWait)
{
    auto presented = std::make_shared<UIViewController>();
    scene.tabs->presentViewController(presented);
    presented->setBeingPresented(true);
    server().sendText(grabberFrame({{"type", "setText"}, {"uid", 31}, {"value", "AB"},
        {"selector", {{"xpath", "//*[@accessibilityIdentifier='search.code']"}}}}));
    settle();
    scene.tabs->dismiss();
    presented.reset();
    advance(0.1);
    ASSERT_TRUE(waitForReplies(1));
    EXPECT_EQ(grabberReplies(), (std::vector<json> {{{"setText", true}, {"uid", 31}}}));
}
