#include "overlay/OverlayTest.h"

#include "overlay/ElementNotFoundView.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/SelectionView.h"

#include "core/presenter/PreviewDataModel.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/LogCapture.h"

#include <Foundation/NSBundle.h>
#include <Foundation/NSTimer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

// Whether image shows the bundle's picture of that name, pixel for pixel.
static bool isPicture(const std::shared_ptr<UIImage>& image, const std::string& name)
{
    const auto expected = UIImage::imageNamed(name, overlayBundle());
    if (!image || !expected)
        return false;
    const auto& a = *image->CGImage();
    const auto& b = *expected->CGImage();
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (std::size_t y = 0; y < a.height(); ++y)
        for (std::size_t x = 0; x < a.width(); ++x)
            if (a.pixelAt(x, y) != b.pixelAt(x, y))
                return false;
    return true;
}

// What is on screen at a moment of the manual clock, as a short text, checked against a table of
// (time, what shows). Actions run at their time, before the check of that time.
class OverlayTimelineTest : public OverlayTest {
protected:
    struct Step {
        NSTimeInterval time;
        std::function<void()> action; // may be empty
        std::string expected;
    };

    void SetUp() override
    {
        OverlayTest::SetUp();
        presenter->presentOverlay();
        runOnce();
        start = now();
    }

    void play(const std::vector<Step>& steps, const std::function<std::string()>& describe)
    {
        for (const auto& step : steps) {
            advance(start + step.time - now());
            if (step.action)
                step.action();
            EXPECT_EQ(describe(), step.expected) << "at " << step.time << " s";
        }
    }

    // The stack's messages, newest first, as title:alpha.
    std::string messages() const
    {
        std::ostringstream text;
        for (const auto& view : controller().previewStack()->arrangedSubviews()) {
            const auto& message = static_cast<const PreviewMessageView&>(*view);
            text << (text.tellp() > 0 ? " " : "") << message.lblTitle->text().value_or("?") << ":"
                 << view->alpha();
        }
        return text.str();
    }

    // "off", or the view's alpha while it is on the root view.
    std::string onRoot(const UIView* view) const
    {
        if (!view || view->superview() != root())
            return "off";
        std::ostringstream text;
        text << view->alpha();
        return text.str();
    }

    void preview(const std::string& title) { controller().showPreview(title, "", nullptr); }

    NSTimeInterval start = 0;
};

TEST_F(OverlayTimelineTest, FivePreviewsOneSecondApart)
{
    play(
        {
            {0, [&] { preview("1"); }, "1:1"},
            {1, [&] { preview("2"); }, "2:1 1:1"},
            {2, [&] { preview("3"); }, "3:1 2:1 1:1"},
            // The fourth retires the oldest at once, over 0.3 s.
            {3, [&] { preview("4"); }, "4:1 3:1 2:1 1:0"},
            {3.31, {}, "4:1 3:1 2:1"},
            {4, [&] { preview("5"); }, "5:1 4:1 3:1 2:0"},
            {4.31, {}, "5:1 4:1 3:1"},
            // Then each 4 s after its own fade-in, oldest first.
            {6.34, {}, "5:1 4:1 3:1"},
            {6.36, {}, "5:1 4:1 3:0"},
            {6.66, {}, "5:1 4:1"},
            {7.66, {}, "5:1"},
            {8.36, {}, "5:0"},
            {8.66, {}, ""},
        },
        [&] { return messages(); });
    EXPECT_EQ(controller().recordedTimerCount(), 0u) << "the timers of messages gone for good are dropped";
}

TEST_F(OverlayTimelineTest, TimersOfClearedMessagesRemoveLaterOnes)
{
    play(
        {
            {0,
                [&] {
                    preview("A");
                    preview("B");
                    preview("C");
                },
                "C:1 B:1 A:1"},
            {1, [&] { controller().clearTestOverlays(); }, ""},
            {2, [&] { preview("D"); }, "D:1"},
            {2.5, [&] { preview("E"); }, "E:1 D:1"},
            // The three old timers fire at 4.35: each takes the oldest message then.
            {4.34, {}, "E:1 D:1"},
            {4.36, {}, "E:1 D:0"},
            {4.66, {}, ""},
            {10, {}, ""},
        },
        [&] { return messages(); });
}

TEST_F(OverlayTimelineTest, APreviewIsHiddenUntilItFadesInUnlessTheStackIsEmpty)
{
    preview("first");
    const auto first = controller().previewStack()->arrangedSubviews().front();
    EXPECT_FALSE(first->isHidden());
    preview("second");
    const auto second = controller().previewStack()->arrangedSubviews().front();
    EXPECT_FALSE(second->isHidden()) << "un-hidden inside its fade-in";
    EXPECT_EQ(second->alpha(), 1);
}

TEST_F(OverlayTimelineTest, TwoNoticesTwoSecondsApart)
{
    const auto* notice = controller().elementNotFoundView().get();
    play(
        {
            {0, [&] { presenter->showElementNotFound(); }, "1"},
            {2, [&] { presenter->showElementNotFound(); }, "1"},
            {3.4, {}, "1"},
            {5.34, {}, "1"},
            {5.36, {}, "0"},
            {5.71, {}, "off"},
        },
        [&] { return onRoot(notice); });
}

TEST_F(OverlayTimelineTest, ANoticeShownAgainDuringItsFadeOutStays)
{
    const auto* notice = controller().elementNotFoundView().get();
    play(
        {
            {0, [&] { presenter->showElementNotFound(); }, "1"},
            {3.4, {}, "0"},
            {3.5, [&] { presenter->showElementNotFound(); }, "1"},
            {3.75, {}, "1"}, // the old fade-out has ended
            {6.84, {}, "1"},
            {6.86, {}, "0"},
            {7.21, {}, "off"},
        },
        [&] { return onRoot(notice); });
    EXPECT_NE(controller().timerFor(*notice), nullptr) << "the reused notice keeps its entry";
}

TEST_F(OverlayTimelineTest, TwoTestResultsWithinFiveSeconds)
{
    const auto& result = controller().testResultView();
    play(
        {
            {0, [&] { presenter->showTestResult(TestSummaryResultType::success); }, "1"},
            {3, [&] { presenter->showTestResult(TestSummaryResultType::failure); }, "1"},
            {5.5, {}, "1"},
            {8.34, {}, "1"},
            {8.36, {}, "0"},
            {8.71, {}, "off"},
        },
        [&] { return onRoot(result.get()); });
    EXPECT_TRUE(isPicture(result->image(), "failed"));
}

TEST_F(OverlayTimelineTest, AnEvaluationShowsItsIconUnderAFrameForOneAndAHalfSeconds)
{
    const ReflectedViewInfo info {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    const auto icon = UIImage::imageNamed("preview_success", overlayBundle());
    ASSERT_NE(icon, nullptr);
    controller().showEvaluationStatus(info, icon, /*animated=*/true);
    const auto iconView = controller().evaluationStatusView();
    const auto frame = controller().selectionView();
    ASSERT_NE(frame, nullptr);
    const CGSize size = icon->size();
    EXPECT_EQ(
        iconView->frame(), CGRectMake(200 - size.width / 2, 125 - size.height / 2, size.width, size.height));
    const auto& subviews = root()->subviews();
    EXPECT_LT(std::find(subviews.begin(), subviews.end(), iconView),
        std::find(subviews.begin(), subviews.end(), frame))
        << "the frame lies above the icon";
    play(
        {
            {0, {}, "icon 1, frame 1"},
            {1.84, {}, "icon 1, frame 1"},
            {1.86, {}, "icon 0, frame 0"},
            {2.21, {}, "icon off, frame off"},
        },
        [&] { return "icon " + onRoot(iconView.get()) + ", frame " + onRoot(frame.get()); });
    EXPECT_EQ(controller().recordedTimerCount(), 0u);
}

TEST_F(OverlayTimelineTest, ANewEvaluationRetiresThePreviousIconAtOnce)
{
    const ReflectedViewInfo info {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    const auto icon = UIImage::imageNamed("preview_fail", overlayBundle());
    controller().showEvaluationStatus(info, icon, true);
    const auto first = controller().evaluationStatusView();
    advance(1);
    controller().showEvaluationStatus(info, icon, true);
    const auto second = controller().evaluationStatusView();
    EXPECT_EQ(first->alpha(), 0) << "fading out";
    EXPECT_EQ(second->alpha(), 1);
    advance(0.36);
    EXPECT_EQ(onRoot(first.get()), "off");
    EXPECT_EQ(onRoot(second.get()), "1");
}

TEST_F(OverlayTimelineTest, ASelectionDuringAnAutoHidingOne)
{
    // Nibs but no images: a preview's element gets an auto-hiding frame instead of an icon.
    TemporaryDirectory folder;
    const auto imageless = NSBundle::bundleWithPath(folder.path());
    registerOverlayNibs(imageless);
    presenter = std::make_unique<OverlayPresenter>(
        std::make_shared<TvOsStyles>(), imageless, [this] { return window_; });
    const ReflectedViewInfo first {CGRectMake(100, 100, 200, 50), "first", {}, std::nullopt};
    const ReflectedViewInfo second {CGRectMake(400, 100, 200, 50), "second", {}, std::nullopt};
    std::shared_ptr<SelectionView> autoHiding;
    std::shared_ptr<SelectionView> next;
    play(
        {
            {0,
                [&] {
                    presenter->showPreview({PreviewDataResultType::success, "t", "", ""}, first);
                    autoHiding = controller().selectionView();
                },
                "1 off"},
            {0.5,
                [&] {
                    presenter->showSelection(second, false);
                    next = controller().selectionView();
                },
                "0 1"},
            {0.86, {}, "off 1"},
            {5, {}, "off 1"},
        },
        [&] { return onRoot(autoHiding.get()) + " " + onRoot(next.get()); });
}

TEST_F(OverlayTimelineTest, AnAutoHidingSelectionWithoutAnimation)
{
    const ReflectedViewInfo info {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    std::shared_ptr<SelectionView> frame;
    play(
        {
            {0,
                [&] {
                    controller().showSelection(info, false, /*animated=*/false, /*autoHide=*/true);
                    frame = controller().selectionView();
                },
                "1"},
            {1.49, {}, "1"},
            {1.51, {}, "0"},
            {1.86, {}, "off"},
            // Hiding it now does nothing more to it.
            {2, [&] { controller().hideSelection(); }, "off"},
        },
        [&] { return onRoot(frame.get()); });
}

TEST_F(OverlayTimelineTest, ThePresenterPreviewPaths)
{
    const ReflectedViewInfo element {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    // No element: the message only.
    presenter->showPreview({PreviewDataResultType::success, "t", "d", ""}, ReflectedViewInfo {});
    EXPECT_EQ(controller().previewStack()->arrangedSubviews().size(), 1u);
    EXPECT_EQ(controller().selectionView(), nullptr);
    EXPECT_EQ(onRoot(controller().evaluationStatusView().get()), "off");

    // Success: its icon over the element and its picture in the message.
    presenter->showPreview({PreviewDataResultType::success, "t", "d", ""}, element);
    const auto& message
        = static_cast<const PreviewMessageView&>(*controller().previewStack()->arrangedSubviews().front());
    EXPECT_TRUE(isPicture(message.imgIcon->image(), "msg_success"));
    EXPECT_TRUE(isPicture(controller().evaluationStatusView()->image(), "preview_success"));
    EXPECT_EQ(onRoot(controller().evaluationStatusView().get()), "1");
}

TEST_F(OverlayTimelineTest, AnEmptyBundleGivesNoMessageAndSaysSo)
{
    OverlayPresenter bare(std::make_shared<TvOsStyles>(), nullptr, [this] { return window_; });
    LogCapture logs;
    bare.showPreview({PreviewDataResultType::success, "t", "d", ""}, ReflectedViewInfo {});
    EXPECT_TRUE(logs.contains("PreviewMessageView is nil"));
    EXPECT_TRUE(bare.controller()->previewStack()->arrangedSubviews().empty());
    bare.showElementNotFound(); // no notice: nothing happens
    bare.removeOverlay();
}

TEST_F(OverlayTimelineTest, PendingTimersOutliveTheOverlay)
{
    const ReflectedViewInfo info {CGRectMake(100, 100, 200, 50), "element", {}, std::nullopt};
    std::weak_ptr<UIView> message;
    preview("1");
    message = controller().previewStack()->arrangedSubviews().front();
    controller().showEvaluationStatus(info, UIImage::imageNamed("preview_warning", overlayBundle()), true);
    presenter->showElementNotFound();
    presenter->showTestResult(TestSummaryResultType::exit);
    std::weak_ptr<OverlayViewController> gone = presenter->controller();
    presenter.reset();
    advance(0.35);
    EXPECT_TRUE(gone.expired()) << "completions and timers hold the controller weakly";
    advance(10);
    EXPECT_TRUE(message.expired()) << "the timers let go of what they held";
}
