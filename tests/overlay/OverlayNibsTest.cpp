/*
 * Checks the trees that the overlay's nibs build, the sizes that badge, cards and notice take from
 * their content, and how the overlay copes when a nib yields nothing usable. The first tests load
 * nibs directly, while the size test uses the controller's views and runs the loop after changes
 * so that layout settles before frames are read. The last test applies one shared check to an
 * empty bundle and then, in a child process, to a bundle with replaced nib builders.
 */
#include "overlay/OverlayTest.h"

#include "overlay/ElementNotFoundPanel.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/PreviewMessageView.h"

#include "support/ChildProcessCheck.h"
#include "support/TemporaryDirectory.h"
#include "support/agent/LogCapture.h"

#include <Foundation/NSBundle.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <functional>
#include <optional>
#include <string>

using namespace velmora;

class OverlayNibsTest : public OverlayTest { };

// Gives null both when the nib yields no objects and when the first one is not of the requested
// type, so one null check by the caller covers both.
template <typename View> static std::shared_ptr<View> loadFirst(std::string_view nib)
{
    const auto objects = overlayBundle()->loadNibNamed(std::string(nib), nullptr);
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<View>(objects.front());
}

// Matches a direct parent, not a more distant ancestor, and a null view gives false. The parent
// should be known to exist, as a detached view would match a null one.
static bool isIn(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& parent)
{
    return view && view->superview() == parent;
}

TEST_F(OverlayNibsTest, TheBadgeNibConnectsItsTree)
{
    const auto badge = loadFirst<VEBadgeView>(badgeNibName);
    // The lines below dereference the badge, so a failed load has to end the test here.
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(isIn(badge->vwLogoAndStatus, badge));
    EXPECT_TRUE(isIn(badge->imgLogo, badge->vwLogoAndStatus));
    ASSERT_NE(badge->imgLogo->image(), nullptr) << "the logo";
    EXPECT_TRUE(isIn(badge->vwStatus, badge->vwLogoAndStatus));
    EXPECT_TRUE(isIn(badge->imgStatus, badge->vwStatus));
    // The bounds must already be 19 by 19 after loading, before any layout, since the dot's shape
    // layer takes its frame from them.
    EXPECT_EQ(badge->imgStatus->layer()->bounds(), CGRectMake(0, 0, 19, 19)) << "it frames the dot";
    EXPECT_TRUE(isIn(badge->lblStatus, badge->vwStatus));
    // The server area sits one level deeper than the status area, in a holder view that is the
    // badge's direct child.
    ASSERT_NE(badge->vwServer->superview(), nullptr);
    EXPECT_TRUE(isIn(badge->vwServer->superview(), badge)) << "a holder";
    EXPECT_TRUE(isIn(badge->lblServer, badge->vwServer));
    ASSERT_NE(badge->trailingConstraint, nullptr);
    EXPECT_TRUE(badge->trailingConstraint->isActive());
    // The first badge is still alive here, so the second cannot reuse its address and the pointer
    // comparison is reliable.
    EXPECT_NE(loadFirst<VEBadgeView>(badgeNibName), badge) << "a new badge for every load";
}

TEST_F(OverlayNibsTest, TheNoticeAndPreviewNibsConnectTheirTrees)
{
    const auto notice = loadFirst<ElementNotFoundView>(elementNotFoundNibName);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(isIn(notice->vwShaped, notice));
    EXPECT_TRUE(isIn(notice->imgIcon, notice->vwShaped));
    EXPECT_NE(notice->imgIcon->image(), nullptr);
    EXPECT_TRUE(isIn(notice->lblMsg, notice->vwShaped));
    // The notice was loaded without the factory, so this factor still has its unstyled value.
    EXPECT_EQ(notice->coefCornerR, 0);

    const auto message = loadFirst<PreviewMessageView>(previewMessageNibName);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(isIn(message->verticalStack, message));
    ASSERT_NE(message->horisontalStack, nullptr);
    // The order matters, as a stack view lays out its arranged subviews in sequence: the row with
    // icon and title comes before the description, and the icon before the title.
    EXPECT_EQ(message->verticalStack->arrangedSubviews(),
        (std::vector<std::shared_ptr<UIView>> {message->horisontalStack, message->lblDescr}));
    EXPECT_EQ(message->horisontalStack->arrangedSubviews(),
        (std::vector<std::shared_ptr<UIView>> {message->imgIcon, message->lblTitle}));
    ASSERT_NE(message->trailingConstraint, nullptr);
    EXPECT_TRUE(message->trailingConstraint->isActive());
    EXPECT_EQ(message->style, nullptr) << "not styled by the nib";
}

TEST_F(OverlayNibsTest, TheBadgeAndTheCardsTakeTheSizeOfTheirContent)
{
    presenter->showDeviceStatus({DeviceStatus::ready, std::nullopt});
    runOnce();
    // Copied by value, because the badge's frame changes with the next status while this size is
    // needed for comparison.
    const CGSize ready = badge()->frame().size;
    presenter->showDeviceStatus({DeviceStatus::controllerNotConnected, std::nullopt});
    runOnce();
    const CGSize longer = badge()->frame().size;
    EXPECT_GT(longer.width, ready.width);
    // A longer status text widens the badge but adds no line.
    EXPECT_EQ(longer.height, ready.height);
    presenter->showDeviceStatus({DeviceStatus::ready, "a-rather-long-server-name.example"});
    runOnce();
    EXPECT_GT(badge()->frame().size.width, longer.width);
    EXPECT_GT(badge()->frame().size.height, ready.height) << "room for the server";
    // The status area's frame is relative to its own superview, so it is converted to the root
    // before being compared with the screen's width of 1920.
    const CGRect status = badge()->vwStatus->convertRect(badge()->vwStatus->bounds(), root());
    EXPECT_LT(CGRectGetMaxX(status), 1920) << "the status is on screen";
    // A label at least as wide as its intrinsic size has room for its whole text on one line.
    EXPECT_GE(badge()->lblStatus->frame().size.width, badge()->lblStatus->intrinsicContentSize().width);

    const auto& stack = controller().previewStack();
    // The two cards share a title, so the description alone accounts for the larger size of the
    // second.
    auto titled = controller().factory().makePreviewMessageView();
    titled->configure("Checked", "", nullptr);
    auto described = controller().factory().makePreviewMessageView();
    described->configure("Checked", "The element has the text it should", nullptr);
    stack->insertArrangedSubview(titled, 0);
    stack->insertArrangedSubview(described, 0);
    runOnce();
    EXPECT_GT(described->frame().size.height, titled->frame().size.height);
    EXPECT_GT(described->frame().size.width, titled->frame().size.width);
    // The card ends flush with the right edge of the screen.
    EXPECT_EQ(CGRectGetMaxX(described->convertRect(described->bounds(), root())), 1920);
    EXPECT_GE(described->lblDescr->frame().size.width, described->lblDescr->intrinsicContentSize().width);

    const auto& notice = controller().elementNotFoundView();
    // Attached by hand to have it laid out without going through the display path.
    root()->addSubview(notice);
    notice->lblMsg->setText("Element not found");
    runOnce();
    EXPECT_EQ(notice->vwShaped->frame().size, ElementNotFoundPanel::Layout::minimumSize) << "a short message";
    // Eighty characters need more than the minimum width, so the panel has to grow around the
    // label.
    notice->lblMsg->setText(std::string(80, 'x'));
    runOnce();
    EXPECT_GT(notice->vwShaped->frame().size.width, ElementNotFoundPanel::Layout::minimumSize.width);
    EXPECT_GE(notice->lblMsg->frame().size.width, notice->lblMsg->intrinsicContentSize().width);
}

// What an overlay without its nibs does, or a failure text.
static std::optional<std::string> checkWithoutNibs(
    const std::shared_ptr<NSBundle>& bundle, const std::function<void()>& runOnce)
{
    // Declared before the presenter, whose lambda refers to it, so the window is destroyed after
    // the presenter. Failures are returned as text because this check also runs in a child
    // process, from which the parent receives a ChildOutcome.
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
    OverlayPresenter presenter(std::make_shared<TvOsStyles>(), bundle, [&] { return window; });
    const auto& controller = *presenter.controller();
    if (controller.badge() || controller.elementNotFoundView())
        return "a badge or a notice from a nib that yields none";
    if (controller.factory().makePreviewMessageView())
        return "a preview message from a nib that yields none";
    // Created after the presenter, so that messages logged during its construction are not
    // counted.
    LogCapture logs;
    presenter.showDeviceStatus({DeviceStatus::connected, std::nullopt});
    presenter.showStatusBadge();
    const auto entries = logs.entries();
    // Two requests must give two entries, both with this message. The size is tested first, which
    // also makes sure that front() has an entry to look at.
    if (entries.size() != 2 || logs.count("Badge view wasn't loaded from nib!") != 2
        || entries.front().level != LogLevel::error)
        return "not one error per badge request";
    // A missing badge must not stop the overlay from being attached to the window.
    if (!presenter.isPresented())
        return "the status display did not attach the overlay";
    runOnce();
    // Read after a run of the loop, since with no badge to sit under, a layout pass could
    // otherwise have moved the stack.
    if (controller.previewStack()->frame().origin.y != 68)
        return "the preview stack left its start-up place";
    return std::nullopt;
}

TEST_F(OverlayNibsTest, WithoutItsNibsTheOverlayHasNoBadgeNoticeOrMessages)
{
    // A bundle without nibs or images: the pointer has no size and points at its origin.
    TemporaryDirectory folder;
    // The folder exists but is empty, so the bundle itself is valid and the lookups inside it are
    // what find nothing.
    const auto empty = NSBundle::bundleWithPath(folder.path());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(checkWithoutNibs(empty, [this] { runOnce(); }), std::nullopt);
    OverlayPresenter pointing(std::make_shared<TvOsStyles>(), empty, [this] { return window_; });
    pointing.movePointer({100, 200});
    EXPECT_EQ(pointing.pointerPosition(), CGPointMake(100, 200));

    // The framework bundle, its builders swapped for ones that yield a plain view.
    const auto outcome = runInChildProcess([this]() -> ChildOutcome {
        // The builders are replaced in a child process so that the change ends with it and later
        // tests still get the real nibs.
        const auto bundle = overlayBundle();
        for (const auto name : {badgeNibName, elementNotFoundNibName, previewMessageNibName}) {
            // Unlike the empty bundle, these nibs do yield an object, but a plain view of the
            // wrong class, which must be treated like no view.
            bundle->registerNib(std::string(name), [](const std::shared_ptr<NSObject>&) {
                return std::vector<std::shared_ptr<NSObject>> {std::make_shared<UIView>()};
            });
        }
        if (const auto failure = checkWithoutNibs(bundle, [this] { runOnce(); }))
            return ChildOutcome::failed(*failure);
        return ChildOutcome::passed();
    });
    // The child's failure text is passed on here, as its outcome is all that the parent sees.
    EXPECT_EQ(outcome.kind, ChildOutcome::Kind::passed) << outcome.message;
}
