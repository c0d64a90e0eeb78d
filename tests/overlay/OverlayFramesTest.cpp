/*
 * Checks that the frames drawn over app views for selections and suggestions stay matched to those
 * views. Set-up builds nested views in the window and presents the overlay. A test then shows
 * frames through the presenter, changes a view and reports the change by identifier, the way the
 * app's hooks would. The outcome is read from the controller's frame collections and from each
 * frame's superview, alpha and window position. The overlay does not notice a change by itself
 * here, so a view must be altered first and reported afterwards.
 */
#include "overlay/OverlayTest.h"

#include "overlay/SelectionView.h"

#include "support/agent/LogCapture.h"
#include "support/agent/ReflectedViewInfoOf.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmora;

// An app of a window with a container at (100, 200) holding an item, which holds a badge-sized
// part, with the overlay over it.
class OverlayFramesTest : public OverlayTest {
protected:
    // In window coordinates the item starts at (150, 250) and the part at (160, 260), sums that
    // the expected frames below rely on.
    void SetUp() override
    {
        // The base goes first because window_ and presenter are inherited from it and used below.
        OverlayTest::SetUp();
        container = std::make_shared<UIView>(CGRectMake(100, 200, 800, 400));
        item = std::make_shared<UIView>(CGRectMake(50, 50, 200, 100));
        part = std::make_shared<UIView>(CGRectMake(10, 10, 40, 20));
        window_->addSubview(container);
        container->addSubview(item);
        item->addSubview(part);
        presenter->presentOverlay();
        runOnce();
    }

    // The identifier is the key by which the presenter is told about a view, so no view pointer
    // has to be handed over.
    static std::string idOf(UIView& view) { return velmoraIdentifier(view); }

    // Tells the overlay that view's frame changed, as the frame hook does: in its superview's
    // coordinates.
    void moveView(UIView& view, const CGRect& frame)
    {
        // The view really moves before the report, since the overlay has to work out a window
        // frame that the reported one does not give.
        view.setFrame(frame);
        presenter->reflectViewChange(false, idOf(view), frame);
    }

    // A null frame, one already detached and one still attached but fading at alpha 0 all count as
    // not on screen.
    bool onScreen(const std::shared_ptr<SelectionView>& frame) const
    {
        return frame && frame->superview() == root() && frame->alpha() == 1;
    }

    std::shared_ptr<UIView> container;
    std::shared_ptr<UIView> item;
    std::shared_ptr<UIView> part;
};

TEST_F(OverlayFramesTest, ASelectionWithThePointerAndTheNextOne)
{
    const ReflectedViewInfo info {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    presenter->showSelection(info, /*movePointer=*/true);
    const auto first = controller().selectionView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frame(), info.frame);
    EXPECT_TRUE(onScreen(first));
    // The pointer's origin, not its middle, lands on the centre of the frame: 100 + 200 / 2 = 200
    // and 100 + 50 / 2 = 125.
    EXPECT_EQ(controller().pointer()->frame().origin, CGPointMake(200, 125));
    // The last subview is drawn on top, so the pointer is not covered by the frame.
    EXPECT_EQ(root()->subviews().back(), controller().pointer());

    // Passing false also takes away the pointer left by the earlier selection.
    presenter->showSelection({CGRectMake(400, 100, 20, 20), "other", {}, std::nullopt}, false);
    EXPECT_EQ(first->superview(), nullptr) << "no timer: gone at once";
    EXPECT_EQ(controller().pointer()->superview(), nullptr);
    EXPECT_EQ(controller().selectionFrames().size(), 1u);

    presenter->showSelection({CGRectMake(0, 0, 10, 10), std::nullopt, {}, std::nullopt}, true);
    EXPECT_TRUE(controller().selectionFrames().empty()) << "no identifier: hidden, none drawn";
    EXPECT_EQ(controller().pointer()->superview(), nullptr);
}

TEST_F(OverlayFramesTest, SuggestionsAreNumberedAndTheFaultyOnesSkipped)
{
    // The capture has to exist before the call whose messages it collects. Of the five infos the
    // second has no identifier and the third no number, which leaves 1, 3 and 4.
    LogCapture logs;
    std::vector<ReflectedViewInfo> infos {
        reflectedViewInfoOf(*item, 1),
        {CGRectMake(10, 10, 100, 100), std::nullopt, {}, 2},
        {CGRectMake(10, 10, 100, 100), "unnumbered", {}, std::nullopt},
        reflectedViewInfoOf(*part, 3),
        reflectedViewInfoOf(*container, 4),
    };
    presenter->showSuggestions(infos);
    EXPECT_TRUE(logs.contains("Can't reflect a view with velmora_identifier: no_value)"));
    EXPECT_TRUE(logs.contains("Trying to reflect view which suppose to has a number but it doesn't"));
    ASSERT_EQ(controller().suggestionFrames().size(), 3u);
    std::vector<std::string> numbers;
    for (const auto& frame : controller().suggestionFrames()) {
        // The number label is expected as the frame's last subview, above whatever else the frame
        // holds.
        const auto label = std::dynamic_pointer_cast<UILabel>(frame->subviews().back());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(
            label->center(), CGPointMake(frame->frame().size.width / 2, frame->frame().size.height / 2));
        EXPECT_EQ(label->frame().size, CGSizeMake(40, 40));
        numbers.push_back(label->text().value_or(""));
    }
    // Sorted because the test does not rely on the order in which the controller keeps its
    // suggestion frames.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string> {"1", "3", "4"}));

    presenter->showSuggestions({});
    EXPECT_TRUE(controller().suggestionFrames().empty());
}

TEST_F(OverlayFramesTest, AFrameFollowsItsViewAlsoInAnOffsetContainer)
{
    presenter->showSelection(reflectedViewInfoOf(*item), false);
    const auto frame = controller().selectionView();
    // The container's origin is added to the item's: 100 + 50 and 200 + 50.
    EXPECT_EQ(frame->frame(), CGRectMake(150, 250, 200, 100));
    moveView(*item, CGRectMake(60, 70, 200, 100));
    EXPECT_EQ(frame->frame(), CGRectMake(160, 270, 200, 100)) << "the window frame, not the superview one";
    EXPECT_TRUE(onScreen(frame));
}

TEST_F(OverlayFramesTest, AViewOffScreenTakesItsFramesAndThoseOfItsDescendants)
{
    presenter->showSuggestions({reflectedViewInfoOf(*part, 1)});
    presenter->showSelection(reflectedViewInfoOf(*item), false);
    // These shared pointers keep both frames alive after the controller drops them, so that their
    // superviews can still be read.
    const auto selection = controller().selectionView();
    const auto suggestion = *controller().suggestionFrames().begin();
    // The item now starts at window x 5100. The part's own frame is unchanged, yet it is carried
    // away too, and no report is made for it.
    moveView(*item, CGRectMake(5000, 50, 200, 100));
    EXPECT_EQ(selection->superview(), nullptr);
    EXPECT_EQ(suggestion->superview(), nullptr);
    EXPECT_TRUE(controller().selectionFrames().empty());
    EXPECT_TRUE(controller().suggestionFrames().empty());
}

TEST_F(OverlayFramesTest, AnAncestorScrolls)
{
    presenter->showSelection(reflectedViewInfoOf(*part), false);
    const auto frame = controller().selectionView();
    EXPECT_EQ(frame->frame(), CGRectMake(160, 260, 40, 20));
    // A bounds origin of y 30 shifts the content up by 30, so the part goes from window y 260 to
    // 230. A scroll is reported with true and the bounds, a move with false and the frame.
    container->setBounds(CGRectMake(0, 30, 800, 400));
    presenter->reflectViewChange(true, idOf(*container), container->bounds());
    EXPECT_EQ(frame->frame(), CGRectMake(160, 230, 40, 20));
    // A move of the container is followed the same way.
    moveView(*container, CGRectMake(0, 0, 800, 400));
    // The scroll offset still counts after the move: x is 0 + 50 + 10 = 60 and y is 0 + 50 + 10 -
    // 30 = 30.
    EXPECT_EQ(frame->frame(), CGRectMake(60, 30, 40, 20));
}

TEST_F(OverlayFramesTest, AViewLeavingItsWindow)
{
    // With a group: its frames go, fading when a timer waits; its descendants' stay.
    presenter->showSuggestions({reflectedViewInfoOf(*part, 1)});
    // Shown through the controller to ask for autoHide, whose waiting timer makes the later
    // removal a fade instead of an immediate one.
    controller().showSelection(reflectedViewInfoOf(*item), false, /*animated=*/false, /*autoHide=*/true);
    const auto selection = controller().selectionView();
    const auto suggestion = *controller().suggestionFrames().begin();
    presenter->removeOverlays(idOf(*item));
    // Alpha is 0 at once while the frame stays attached. It leaves its superview when the fade has
    // run, which the 0.36 seconds below cover.
    EXPECT_EQ(selection->alpha(), 0) << "fading out";
    EXPECT_EQ(selection->superview(), root());
    EXPECT_TRUE(onScreen(suggestion));
    advance(0.36);
    EXPECT_EQ(selection->superview(), nullptr);

    // Without one: its descendants' frames go.
    presenter->removeOverlays(idOf(*container));
    // The container had no frame of its own, so its removal reaches down to the suggestion on the
    // part.
    EXPECT_EQ(suggestion->superview(), nullptr);
    EXPECT_TRUE(controller().suggestionFrames().empty());
}

TEST_F(OverlayFramesTest, AFreedViewIsNeverTouched)
{
    controller().showSelection(reflectedViewInfoOf(*part), false, /*animated=*/true, /*autoHide=*/true);
    presenter->showSuggestions({reflectedViewInfoOf(*item, 1)});
    // Read while the view exists, because the identifier is used again after the view is gone.
    const std::string partId = idOf(*part);
    const std::weak_ptr<UIView> watched = part;
    item->removeFromSuperview();
    presenter->removeOverlays(idOf(*item));
    presenter->removeOverlays(partId);
    // Both references have to go: the item holds the part as its subview, so the part would
    // outlive a reset of its own pointer alone.
    item.reset();
    part.reset();
    EXPECT_TRUE(watched.expired()) << "the overlay keeps no app view";
    // Time passes so that a timer left behind would fire now, with its view already freed. The
    // late report for the old identifier must be harmless too.
    advance(10);
    presenter->reflectViewChange(false, partId, CGRectMake(0, 0, 10, 10));
    presenter->reflectViewChange(true, idOf(*container), container->bounds());
    EXPECT_TRUE(controller().selectionFrames().empty());
    EXPECT_TRUE(controller().suggestionFrames().empty());
    EXPECT_EQ(controller().recordedTimerCount(), 0u);
}

TEST_F(OverlayFramesTest, ASuggestionWhoseElementIsSelectedThenHiddenNoLongerFollowsIt)
{
    presenter->showSuggestions({reflectedViewInfoOf(*item, 1)});
    const auto suggestion = *controller().suggestionFrames().begin();
    // Selecting the element that already has a suggestion and then hiding the selection ends the
    // suggestion's direct link to that element, while the suggestion itself stays visible.
    presenter->showSelection(reflectedViewInfoOf(*item), false);
    presenter->hideSelection();
    EXPECT_TRUE(onScreen(suggestion));
    moveView(*item, CGRectMake(0, 0, 200, 100));
    EXPECT_EQ(suggestion->frame(), CGRectMake(150, 250, 200, 100));
    // Still moved with its ancestors.
    container->setBounds(CGRectMake(0, 10, 800, 400));
    presenter->reflectViewChange(true, idOf(*container), container->bounds());
    // The position is worked out afresh from the item, now at (0, 0) in the container: 100 + 0 and
    // 200 + 0 - 10. Shifting the old frame by the scroll would have given (150, 240).
    EXPECT_EQ(suggestion->frame(), CGRectMake(100, 190, 200, 100));
}
