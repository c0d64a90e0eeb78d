#include "commands/SuggestElements.h"
#include "commands/SuggestElementsModel.h"

#include "core/commands/SocketCommandProtocol.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayView.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"

#include "commands/SuggestElementsReplyTexts.h"
#include "support/ViewBuilding.h"
#include "support/WindowTest.h"

#include <Foundation/NSJSONSerialization.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/UIApplication.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Records each reply as the text that goes on the wire: the JSON writer's text of a reply given
// as an object, the text itself of one given as text; "refused" when the writer refuses it.
class WireTextSockets final : public SocketsProtocol {
public:
    void sendResponse(const JSONObject& json, const SocketCommandProtocol&) override
    {
        record(NSJSONSerialization::dataWithJSONObject(json).value_or("refused"));
    }
    void sendResponseText(const std::string& payloadText, const SocketCommandProtocol&) override
    {
        record(payloadText);
    }
    void emit(const std::string&, const JSONObject&) override { record("emit"); }
    void emitMessage(const std::string&, const std::string&) override { record("emitMessage"); }

    std::vector<std::string> sent() const
    {
        std::scoped_lock lock(mutex_);
        return sent_;
    }

private:
    void record(std::string text)
    {
        std::scoped_lock lock(mutex_);
        sent_.push_back(std::move(text));
    }

    mutable std::mutex mutex_; // guards sent_
    std::vector<std::string> sent_;
};

class PosterCell final : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    std::string className() const override { return "PosterCell"; }
};

std::shared_ptr<UILabel> addLabel(const std::shared_ptr<UIView>& parent, const CGRect& frame,
    std::string text, std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(20))
{
    auto label = addTo<UILabel>(parent, frame);
    label->setText(std::move(text));
    label->setFont(std::move(font));
    return label;
}

// Every view below view gets the identifier "v" and its number in document order, so that the
// replies read the same on every run.
void numberViews(UIView& view, int& next)
{
    setVelmoraIdentifier(view, "v" + std::to_string(next++));
    for (const auto& child : view.subviews())
        numberViews(*child, next);
}

// Buttons with labels inside, views whose identifiers and texts need escaping, a bold label.
void nestedControlsAndEscapedTexts(const std::shared_ptr<UIView>& root)
{
    auto button = addTo<UIButton>(root, CGRectMake(10, 10, 200, 80));
    addLabel(button, CGRectMake(5, 5, 100, 30), "PLAY");
    auto inner = addTo<UIButton>(button, CGRectMake(110, 5, 80, 30));
    inner->setAccessibilityIdentifier("inner");
    auto named = addTo<UIView>(root, CGRectMake(10, 100, 300, 40));
    named->setAccessibilityIdentifier("a\"b'c<d>&e\tf\ng\rh\x01i");
    addLabel(named, CGRectMake(0, 0, 300, 40),
        "TAB\tQUOTE\" APOS' LT< GT> AMP& CR\r LF\n BELL\x07 \xEF\xBF\xBE \xC3\x9C");
    addLabel(root, CGRectMake(10, 150, 300, 40), "bold & <lower>", UIFont::boldSystemFontOfSize(30));
    addLabel(root, CGRectMake(10, 200, 300, 40), "plain lower case");
    // Suggestible, with nothing on screen: listed, not numbered.
    addTo<UIButton>(root, CGRectMake(0, 0, 0, 0));
}

// A stack view's arranged views and one it does not arrange, the overlay, hidden views.
void stacksOverlayAndHiddenViews(const std::shared_ptr<UIView>& root)
{
    auto stack = addTo<UIStackView>(root, CGRectMake(0, 0, 600, 100));
    for (int i = 0; i < 2; ++i)
        stack->addArrangedSubview(std::make_shared<UIButton>(CGRectMake(0, 0, 100, 100)));
    auto unarranged = addTo<UIButton>(stack, CGRectMake(0, 0, 50, 50));
    unarranged->setAccessibilityIdentifier("unarranged");
    auto overlay = addTo<OverlayView>(root, CGRectMake(0, 0, 1920, 1080));
    addTo<UIButton>(overlay, CGRectMake(0, 0, 50, 50))->setAccessibilityIdentifier("onOverlay");
    auto hidden = addTo<UIView>(root, CGRectMake(0, 200, 100, 100));
    hidden->setAccessibilityIdentifier("hidden");
    hidden->setHidden(true);
    addTo<UIButton>(hidden, CGRectMake(0, 0, 50, 50))->setAccessibilityIdentifier("underHidden");
    auto hiddenButton = addTo<UIButton>(root, CGRectMake(0, 300, 100, 100));
    hiddenButton->setHidden(true);
}

// Cells of a table and of a collection view: the first of each reuse identifier is suggested,
// later ones only while focused, and nothing inside a cell.
void cellsOfTablesAndCollections(const std::shared_ptr<UIView>& root)
{
    auto table = addTo<UITableView>(root, CGRectMake(0, 0, 800, 600));
    for (int row = 0; row < 3; ++row) {
        auto cell = std::make_shared<UITableViewCell>(std::string("row"));
        addLabel(cell, CGRectMake(0, 0, 100, 20), "ROW");
        table->addCell(cell, NSIndexPath::indexPathForRow(row, 0));
    }
    auto grid = addTo<UICollectionView>(root, CGRectMake(0, 600, 1920, 400));
    for (int item = 0; item < 3; ++item) {
        auto cell = std::make_shared<PosterCell>(std::string("poster"));
        cell->setFocused(item == 2);
        grid->addCell(cell, NSIndexPath::indexPathForItem(item, 0));
    }
}

// A label whose text is no UTF-8 before suggested views whose texts are not ASCII.
void textThatIsNoUTF8BeforeOthers(const std::shared_ptr<UIView>& root)
{
    addLabel(root, CGRectMake(0, 0, 100, 20), "caf\xE9 latin");
    addLabel(root, CGRectMake(0, 30, 100, 20), "\xC3\x9C\xC3\x84 \xE2\x82\xAC");
    addTo<UIButton>(root, CGRectMake(0, 60, 100, 20))->setAccessibilityIdentifier("\xC3\xA9t\xC3\xA9");
}

// A label whose text holds a UTF-16 surrogate, with a suggested view inside it and another after it:
// both are suggested, with every view above them.
void textWithASurrogateAboveAndBeforeOthers(const std::shared_ptr<UIView>& root)
{
    auto label = addLabel(root, CGRectMake(0, 0, 300, 40), "lower \xED\xA0\x80 case");
    addTo<UIButton>(label, CGRectMake(0, 0, 100, 20));
    addTo<UIButton>(root, CGRectMake(0, 60, 100, 20));
}

// A suggestible view under a chain deeper than the parser reads whole.
void treeDeeperThanTheParserReads(const std::shared_ptr<UIView>& root)
{
    addTo<UIButton>(root, CGRectMake(0, 0, 100, 100));
    auto parent = root;
    for (int level = 0; level < 260; ++level)
        parent = addTo<UIView>(parent, CGRectMake(0, 0, 10, 10));
}

struct Scene {
    std::string name;
    std::function<void(const std::shared_ptr<UIView>&)> build;
    bool withStructure;
    std::string reply;
    // Each stored suggestion: number, identifier, frame, the identifiers above it.
    std::vector<std::string> suggestions;
};

const std::vector<std::string> nestedControlsStored {"1 v3 {10 10 200 80} v1 v2",
    "2 v4 {15 15 100 30} v1 v2 v3", "3 v5 {120 15 80 30} v1 v2 v3", "4 v6 {10 100 300 40} v1 v2",
    "5 v7 {10 100 300 40} v1 v2 v6", "6 v8 {10 150 300 40} v1 v2"};

std::string described(const ReflectedViewInfo& info)
{
    std::string text = (info.orderId ? std::to_string(*info.orderId) : std::string("-")) + " "
        + info.identifier.value_or("-");
    char frame[128];
    std::snprintf(frame, sizeof frame, " {%g %g %g %g}", info.frame.origin.x, info.frame.origin.y,
        info.frame.size.width, info.frame.size.height);
    text += frame;
    for (const auto& parent : info.parentIds)
        text += " " + parent;
    return text;
}

class SuggestElementsReplyTest : public WindowTest, public ::testing::WithParamInterface<Scene> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        UIApplication::sharedApplication().connectScene(windowScene_);
        window_->setWindowScene(windowScene_);
        auto controller = std::make_shared<UIViewController>();
        controller->setTitle("Home & <Away>");
        showWithRoot(controller);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication().disconnectScene(windowScene_);
        WindowTest::TearDown();
    }

    std::shared_ptr<UIWindowScene> windowScene_
        = std::make_shared<UIWindowScene>(UISceneActivationState::foregroundActive);
};

} // namespace

TEST_P(SuggestElementsReplyTest, RepliesWithAndStoresTheSuggestedElementsInDocumentOrder)
{
    const auto& scene = GetParam();
    scene.build(window_->rootViewController()->view());
    int next = 1;
    numberViews(*window_, next);

    auto sockets = std::make_shared<WireTextSockets>();
    auto manager = std::make_shared<SuggestedElementsManager>();
    SuggestElementsModel model;
    model.identifier = 5;
    model.withStructure = scene.withStructure;
    SuggestElements(sockets, model, manager).start();

    const auto sent = sockets->sent();
    ASSERT_EQ(sent.size(), 1u);
    std::vector<std::string> stored;
    for (const auto& info : manager->suggestedViews().value_or(std::vector<ReflectedViewInfo> {}))
        stored.push_back(described(info));
    EXPECT_EQ(sent[0], scene.reply);
    EXPECT_EQ(stored, scene.suggestions);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SuggestElementsReplyTest,
    ::testing::Values(Scene {"NestedControlsAndEscapedTexts", nestedControlsAndEscapedTexts, true,
                          std::string(suggestionreplies::nestedControlsElements)
                              + std::string(suggestionreplies::nestedControlsStructure)
                              + std::string(suggestionreplies::replyEnd),
                          nestedControlsStored},
        Scene {"NestedControlsWithoutStructure", nestedControlsAndEscapedTexts, false,
            std::string(suggestionreplies::nestedControlsElements) + std::string(suggestionreplies::replyEnd),
            nestedControlsStored},
        Scene {"StacksOverlayAndHiddenViews", stacksOverlayAndHiddenViews, true,
            std::string(suggestionreplies::stacksOverlayAndHiddenViewsReply),
            {"1 v4 {0 0 100 100} v1 v2 v3", "2 v5 {0 0 100 100} v1 v2 v3"}},
        Scene {"CellsOfTablesAndCollections", cellsOfTablesAndCollections, true,
            std::string(suggestionreplies::cellsOfTablesAndCollectionsReply),
            {"1 v5 {0 0 800 66} v1 v2 v3 v4", "2 v15 {0 600 50 50} v1 v14 v2",
                "3 v19 {120 600 50 50} v1 v14 v2"}},
        Scene {"TextThatIsNoUTF8BeforeOthers", textThatIsNoUTF8BeforeOthers, false,
            std::string(suggestionreplies::textThatIsNoUTF8BeforeOthersReply),
            {"1 v4 {0 30 100 20} v1 v2", "2 v5 {0 60 100 20} v1 v2"}},
        Scene {"TextWithASurrogateAboveAndBeforeOthers", textWithASurrogateAboveAndBeforeOthers, false,
            std::string(suggestionreplies::textWithASurrogateAboveAndBeforeOthersReply),
            {"1 v4 {0 0 100 20} v1 v2 v3", "2 v5 {0 60 100 20} v1 v2"}},
        Scene {"TreeDeeperThanTheParserReads", treeDeeperThanTheParserReads, true,
            std::string(suggestionreplies::treeDeeperThanTheParserReadsReply), {}}),
    [](const auto& info) { return info.param.name; });
