#include "overlay/OverlayTest.h"

#include "overlay/ElementNotFoundView.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/SelectionView.h"

#include <UIKit/UIColor.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace velmora;

class OverlayViewControllerTest : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        presenter->presentOverlay();
    }

    std::shared_ptr<PreviewMessageView> addMessage(const std::string& title)
    {
        auto message = controller().factory().makePreviewMessageView();
        message->lblTitle->setText(title);
        controller().previewStack()->insertArrangedSubview(message, 0);
        return message;
    }
    const std::shared_ptr<UIStackView>& stack() const { return controller().previewStack(); }
};

TEST_F(OverlayViewControllerTest, StartsWithOnlyTheEmptyPreviewStackOnTheRoot)
{
    EXPECT_EQ(root()->subviews(), std::vector<std::shared_ptr<UIView>> {stack()});
    EXPECT_FALSE(root()->isUserInteractionEnabled());
    EXPECT_FALSE(root()->canBecomeFocused());
    EXPECT_EQ(root()->hitTest({10, 10}), nullptr);
    EXPECT_EQ(stack()->axis(), UILayoutConstraintAxis::vertical);
    EXPECT_EQ(stack()->alignment(), UIStackViewAlignment::trailing);
    EXPECT_EQ(stack()->spacing(), 5);
    const auto& result = controller().testResultView();
    EXPECT_EQ(result->contentMode(), UIViewContentMode::center);
    EXPECT_EQ(result->alpha(), 0);
    EXPECT_TRUE(isColor(result->backgroundColor()->CGColor(), 0, 0.88));
    EXPECT_EQ(controller().pointer()->accessibilityIdentifier(), "velmora_mickyPointer");
    EXPECT_EQ(result->accessibilityIdentifier(), "velmora_testResult");
    EXPECT_EQ(controller().evaluationStatusView()->accessibilityIdentifier(), "velmora_evaluationStatus");
    EXPECT_TRUE(controller().respondsToSelector("movePointerTo:"));
}

TEST_F(OverlayViewControllerTest, TheBadgeIsAddedOnceAndTheMessagesHangTenPointsUnderIt)
{
    controller().showStatusBadge();
    const auto subviews = root()->subviews();
    controller().showStatusBadge();
    EXPECT_EQ(root()->subviews(), subviews);
    ASSERT_EQ(badge()->superview(), root());

    badge()->update("Connected", nullptr, UIColor::whiteColor(), false, std::nullopt);
    addMessage("Checked");
    runOnce();
    const CGRect frame = badge()->frame();
    EXPECT_EQ(frame.origin.y, 60);
    EXPECT_EQ(CGRectGetMaxX(frame), 1930) << "10 points past the right edge";
    EXPECT_EQ(stack()->frame().origin.y, CGRectGetMaxY(frame) + 10);
    EXPECT_EQ(CGRectGetMaxX(stack()->frame()), 1920);
    EXPECT_GT(stack()->frame().size.height, 0);
}

TEST_F(OverlayViewControllerTest, WithoutTheBadgeTheMessagesHangFromTheTopRight)
{
    addMessage("Checked");
    runOnce();
    EXPECT_EQ(stack()->frame().origin.y, 68) << "60 under the top margin";
    EXPECT_EQ(CGRectGetMaxX(stack()->frame()), 1920);

    controller().showStatusBadge();
    runOnce();
    EXPECT_GT(stack()->frame().origin.y, 68);
    controller().clearNonInspectionOverlays();
    addMessage("Again");
    runOnce();
    EXPECT_EQ(stack()->frame().origin.y, 68) << "back where it is without the badge";
}

TEST_F(OverlayViewControllerTest, TheBadgeGoesUnderATestResultOnScreen)
{
    root()->addSubview(controller().testResultView());
    controller().showStatusBadge();
    const auto& subviews = root()->subviews();
    ASSERT_GE(subviews.size(), 2u);
    EXPECT_EQ(subviews[subviews.size() - 2], badge());
    EXPECT_EQ(subviews.back(), controller().testResultView());
}

TEST_F(OverlayViewControllerTest, EachClearingKeepsItsOwnElements)
{
    struct Case {
        std::string name;
        std::function<void(OverlayViewController&)> clear;
        bool keepsBadge;
        bool keepsFramesAndPointer;
    };
    const Case cases[] = {
        {"non-inspection", &OverlayViewController::clearNonInspectionOverlays, false, true},
        {"test", &OverlayViewController::clearTestOverlays, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller().showStatusBadge();
        std::shared_ptr<UIView> frame;
        if (c.keepsFramesAndPointer) {
            controller().movePointerTo({10, 10});
            frame = controller().factory().makeSelectionView(
                {CGRectMake(0, 0, 50, 50), "A", {}, std::nullopt}, false);
            root()->addSubview(frame);
        }
        root()->addSubview(controller().evaluationStatusView());
        addMessage("One");
        addMessage("Two");
        root()->addSubview(controller().testResultView());
        const auto& notice = controller().elementNotFoundView();
        root()->addSubview(notice);
        notice->setAlpha(1);

        c.clear(controller());
        std::vector<std::shared_ptr<UIView>> kept {stack()};
        if (c.keepsFramesAndPointer) {
            kept.push_back(controller().pointer());
            kept.push_back(frame);
        }
        if (c.keepsBadge)
            kept.insert(kept.begin() + 1, badge());
        EXPECT_EQ(root()->subviews(), kept);
        EXPECT_TRUE(stack()->arrangedSubviews().empty());
        EXPECT_EQ(notice->alpha(), 0);
        for (const auto& view : kept) {
            if (view != stack() && view != badge())
                view->removeFromSuperview();
        }
    }
}
