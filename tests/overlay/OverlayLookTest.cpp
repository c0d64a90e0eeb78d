/*
 * Checks the styling of the preview card, the not-found notice and the badge, and the equality of
 * badge decorators. Views are taken from the controller or its factory, which style them, and one
 * preview case loads the bare nib to show what styling adds. Colours, spacings, corner radii and
 * animations are read from the view and layer properties, so nothing is drawn. Layout methods are
 * called directly where a value depends on them.
 */
#include "overlay/OverlayTest.h"

#include "overlay/BadgeDecorator.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/OverlayNibs.h"
#include "overlay/PreviewMessageView.h"

#include <Foundation/NSBundle.h>
#include <QuartzCore/CABasicAnimation.h>
#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <limits>

using namespace velmora;

class OverlayLookTest : public OverlayTest { };

TEST_F(OverlayLookTest, APreviewShowsWhatItIsGiven)
{
    const auto picture = UIImage::imageNamed("msg_warning", overlayBundle());
    struct Case {
        const char* title;
        const char* description;
        bool withPicture;
        bool styled;
        bool titleShown, descriptionShown, pictureShown;
        double verticalSpacing, horizontalSpacing, trailing;
    };
    // A gap appears where it has two things to part: 10 between title and description, 15 between
    // picture and title, otherwise 0. The last row shows everything but is not styled, so its gaps
    // stay 0 and its trailing inset is 15 instead of 30.
    const Case cases[] {
        {"Title", "Description", true, true, true, true, true, 10, 15, 30},
        {"", "Description", false, true, false, true, false, 0, 0, 30},
        {"Title", "", false, true, true, false, false, 0, 0, 30},
        {"Title", "Description", true, false, true, true, true, 0, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + "/" + c.description);
        std::shared_ptr<PreviewMessageView> message;
        if (c.styled) {
            message = controller().factory().makePreviewMessageView();
        } else {
            // Loading the nib directly goes round the factory, so the card comes without a style.
            const auto objects = overlayBundle()->loadNibNamed(std::string(previewMessageNibName), nullptr);
            message = std::dynamic_pointer_cast<PreviewMessageView>(objects.front());
        }
        ASSERT_NE(message, nullptr);
        // Title, description and picture start hidden, and configure reveals those it has content
        // for. An empty string or a null picture leaves its view hidden.
        EXPECT_TRUE(
            message->lblTitle->isHidden() && message->lblDescr->isHidden() && message->imgIcon->isHidden());
        message->configure(c.title, c.description, c.withPicture ? picture : nullptr);
        // Called by hand because no layout pass runs in this test, and the spacings and the inset
        // are read right after it.
        message->updateConstraints();
        EXPECT_EQ(!message->lblTitle->isHidden(), c.titleShown);
        EXPECT_EQ(!message->lblDescr->isHidden(), c.descriptionShown);
        EXPECT_EQ(!message->imgIcon->isHidden(), c.pictureShown);
        EXPECT_EQ(message->verticalStack->spacing(), c.verticalSpacing);
        EXPECT_EQ(message->horisontalStack->spacing(), c.horizontalSpacing);
        EXPECT_EQ(message->trailingConstraint->constant(), c.trailing);
    }
}

TEST_F(OverlayLookTest, TheNoticeIsStyledAndRoundsItsPanelByItsWidth)
{
    auto& notice = *controller().elementNotFoundView();
    EXPECT_EQ(notice.accessibilityIdentifier(), "velmora_elementNotFound");
    // The notice exists from the start but is invisible until it is asked for.
    EXPECT_EQ(notice.alpha(), 0);
    EXPECT_TRUE(isColor(notice.backgroundColor()->CGColor(), 0x000000, 0.88));
    EXPECT_TRUE(isColor(notice.vwShaped->backgroundColor()->CGColor(), 0x313648, 0.9));
    EXPECT_EQ(notice.vwShaped->accessibilityIdentifier(), "velmora_NotFoundShaped");
    EXPECT_TRUE(isColor(notice.lblMsg->textColor()->CGColor(), 0xBAC4CF));
    EXPECT_EQ(notice.lblMsg->font()->pointSize(), 25);
    EXPECT_EQ(notice.lblMsg->accessibilityIdentifier(), "velmora_notFoundTitle");
    EXPECT_EQ(notice.imgIcon->accessibilityIdentifier(), "velmora_notFoundIcon");
    EXPECT_FALSE(notice.lblMsg->text().value_or("").empty());

    // A width of 400 gives a radius of 20, one twentieth. The height of 300 would give 15 at that
    // ratio, so the two sizes differ on purpose to show which one counts.
    notice.vwShaped->setFrame(CGRectMake(0, 0, 400, 300));
    notice.layoutSubviews();
    EXPECT_EQ(notice.vwShaped->layer()->cornerRadius(), 20);
}

TEST_F(OverlayLookTest, TheBadgeIsStyledAndItsDotBlinks)
{
    // The this-> is needed because the new local name already hides the inherited method inside
    // its own initialiser.
    const auto& badge = *this->badge();
    EXPECT_EQ(badge.accessibilityIdentifier(), "velmora_badge");
    EXPECT_EQ(badge.lblStatus->accessibilityIdentifier(), "VelmoraBadgeStatus");
    EXPECT_EQ(badge.vwServer->superview()->accessibilityIdentifier(), "velmora_serverHolder");
    EXPECT_EQ(badge.lblServer->accessibilityIdentifier(), "velmora_serverLabel");
    EXPECT_TRUE(isColor(badge.vwLogoAndStatus->backgroundColor()->CGColor(), 0x000000, 0.7));
    EXPECT_EQ(badge.vwStatus->layer()->cornerRadius(), 10);
    EXPECT_TRUE(isColor(badge.vwStatus->backgroundColor()->CGColor(), 0x303546));
    EXPECT_EQ(badge.vwServer->layer()->borderWidth(), 2);
    // The server area stays hidden until a status arrives with a server name.
    EXPECT_TRUE(badge.vwServer->isHidden());
    EXPECT_EQ(badge.trailingConstraint->constant(), 30);
    EXPECT_EQ(badge.iconShape()->superlayer(), badge.imgStatus->layer());
    // The shape layer covers the whole status image, so its fill is what is seen as the dot.
    EXPECT_EQ(badge.iconShape()->frame(), badge.imgStatus->layer()->bounds());

    // This status both blinks and carries a server, so one call covers the animation and the
    // server area.
    presenter->showDeviceStatus({DeviceStatus::hasPlannedTests, "server"});
    const auto blink = std::dynamic_pointer_cast<CABasicAnimation>(
        badge.iconShape()->animationForKey("flashing animation"));
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->keyPath(), "opacity");
    EXPECT_EQ(blink->duration(), 0.7);
    EXPECT_TRUE(blink->autoreverses());
    // The animation fades for 0.7 seconds and back for another 0.7, without end, so it has to be
    // removed explicitly when the status changes.
    EXPECT_EQ(blink->repeatCount(), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(isColor(*badge.iconShape()->fillColor(), 0x000000, 0)) << "the icon shows instead";
    EXPECT_FALSE(badge.vwServer->isHidden());
    // A status that does not blink, sent without a server, must undo both effects of the one
    // before.
    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    EXPECT_EQ(badge.iconShape()->animationForKey("flashing animation"), nullptr);
    EXPECT_TRUE(badge.vwServer->isHidden());
}

TEST(BadgeDecoratorTest, EqualByTextBlinkingColourTextAndIconIdentity)
{
    const auto icon = UIImage::imageNamed("refresh-green", overlayBundle());
    // Each variant below is a copy of this one with a single field changed, so a failing
    // comparison points at that field.
    const BadgeDecorator base {"Ready", UIColor::colorWithRed(0.5, 0, 1, 1), false, nullptr};
    auto sameColour = base;
    sameColour.tintColor = UIColor::colorWithRed(0.5, 0, 1, 1);
    EXPECT_EQ(base, sameColour) << "another colour object of the same colour";
    auto withIcon = base;
    withIcon.icon = icon;
    EXPECT_NE(base, withIcon);
    auto otherIcon = withIcon;
    // Loading the same name again is expected to give a second object. Were the same object
    // returned, the two decorators would be equal and the check would fail.
    otherIcon.icon = UIImage::imageNamed("refresh-green", overlayBundle());
    EXPECT_NE(withIcon, otherIcon) << "icons compare as objects";
    auto blinking = base;
    blinking.blinking = true;
    EXPECT_NE(base, blinking);
    auto otherText = base;
    otherText.message = "Offline";
    EXPECT_NE(base, otherText);
    auto otherColour = base;
    otherColour.tintColor = UIColor::colorWithRed(0, 0, 1, 1);
    EXPECT_NE(base, otherColour);
}
