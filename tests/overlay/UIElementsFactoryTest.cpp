/*
 * Checks the views the factory makes, first through their properties and then through the pixels
 * of a drawn picture. Both kinds of test rest on the same colours, border widths and dash pattern,
 * so a change of style usually touches the expected values in both. The blended values in the
 * picture test follow from the half-transparent fills checked in the property tests.
 */
#include "overlay/OverlayTest.h"
#include "overlay/Pictures.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/SelectionView.h"
#include "overlay/StyleColor.h"
#include "overlay/UIElementsFactory.h"

#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

#include <cstdlib>
#include <set>
#include <string>

using namespace velmora;

class UIElementsFactoryTest : public RunLoopTest {
protected:
    UIElementsFactory factory {std::make_shared<TvOsStyles>(), overlayBundle()};
    // Shared by the tests as a constant; one that needs a variant changes a copy.
    const ReflectedViewInfo info {CGRectMake(10, 20, 300, 40), "A", {"root", "list"}, std::nullopt};
};

// Whether the pixel is within 2 of (red, green, blue) and opaque.
static ::testing::AssertionResult isPixel(const CGImage::Pixel& pixel, int red, int green, int blue)
{
    // The slack takes up rounding in blending: half of 0x77 (119) over 0x20 (32) is 75.5, which
    // may end up as 75 or 76.
    const auto near = [](int value, int expected) {
        return std::abs(value - expected) <= 2;
    };
    if (near(pixel.red, red) && near(pixel.green, green) && near(pixel.blue, blue) && pixel.alpha == 255)
        return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers even if their type is a character type.
    return ::testing::AssertionFailure() << "pixel " << int(pixel.red) << ", " << int(pixel.green) << ", "
                                         << int(pixel.blue) << ", " << int(pixel.alpha);
}

TEST_F(UIElementsFactoryTest, FramesASelectionOrASuggestion)
{
    struct Case {
        bool suggested;
        std::uint32_t fill;
        double borderWidth;
        std::string identifier;
    };
    // The two kinds draw their edge differently: a selection uses the layer's own solid border,
    // while a suggestion has border width 0 and a dashed shape layer on top.
    const Case cases[] = {
        {false, 0x7777EE, 1, "velmora_overlay_selection"},
        {true, 0xF06460, 0, "velmora_overlay_suggested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto frame = factory.makeSelectionView(info, c.suggested);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->frame(), CGRectMake(10, 20, 300, 40));
        // A new frame is fully transparent, so whoever shows it has to raise its alpha, as the
        // picture test does.
        EXPECT_EQ(frame->alpha(), 0);
        EXPECT_TRUE(isColor(frame->backgroundColor()->CGColor(), c.fill, 0.5));
        EXPECT_EQ(frame->layer()->borderWidth(), c.borderWidth);
        if (!c.suggested) {
            EXPECT_TRUE(isColor(*frame->layer()->borderColor(), 0x7777EE, 0.5));
        }
        EXPECT_EQ(frame->accessibilityIdentifier(), c.identifier);
        EXPECT_EQ(frame->reflectingViewId(), "A");
        EXPECT_EQ(frame->reflectedSuperviews(), (std::set<std::string> {"root", "list"}));

        const auto& sublayers = frame->layer()->sublayers();
        // Ends the test on a wrong count, so front() below is not called on an empty list.
        ASSERT_EQ(sublayers.size(), c.suggested ? 1u : 0u);
        if (c.suggested) {
            const auto outline = std::dynamic_pointer_cast<CAShapeLayer>(sublayers.front());
            ASSERT_NE(outline, nullptr);
            EXPECT_TRUE(isColor(*outline->strokeColor(), 0xFFFFFF));
            EXPECT_EQ(outline->lineWidth(), 1);
            EXPECT_EQ(outline->lineDashPattern(), (std::vector<double> {2, 2}));
            // Without a fill the outline leaves the view's half-transparent background as it is.
            EXPECT_FALSE(outline->fillColor().has_value());
            // The outline is placed in the view's own coordinates: the info's size of 300 by 40,
            // but at 0, 0 instead of 10, 20.
            EXPECT_EQ(outline->frame(), CGRectMake(0, 0, 300, 40));
            EXPECT_EQ(outline->path()->boundingBox(), CGRectMake(0, 0, 300, 40));
        }
    }
}

TEST_F(UIElementsFactoryTest, MakesNoFrameForAnInfoWithoutIdentifier)
{
    ReflectedViewInfo anonymous = info;
    anonymous.identifier.reset();
    EXPECT_EQ(factory.makeSelectionView(anonymous, false), nullptr);
    EXPECT_EQ(factory.makeSelectionView(anonymous, true), nullptr);
}

TEST_F(UIElementsFactoryTest, NumbersASuggestionInAWhiteOnRedCircle)
{
    const auto label = factory.makeIndexLabel(12);
    EXPECT_EQ(label->frame(), CGRectMake(0, 0, 40, 40));
    EXPECT_EQ(label->text(), "12");
    // Half the side of 40, which turns the square label into a circle.
    EXPECT_EQ(label->layer()->cornerRadius(), 20);
    EXPECT_TRUE(label->layer()->masksToBounds());
    EXPECT_EQ(*label->font(), *UIFont::systemFontOfSize(20, UIFontWeightLight));
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::center);
    EXPECT_TRUE(isColor(label->textColor()->CGColor(), 0xFFFFFF));
    EXPECT_TRUE(isColor(label->backgroundColor()->CGColor(), 0xF06460));
    EXPECT_EQ(label->accessibilityIdentifier(), "velmora_overlay_suggestedIdx");
}

TEST_F(UIElementsFactoryTest, StylesAPreviewMessageWithRoundedLeftCorners)
{
    const auto message = factory.makePreviewMessageView();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->style, factory.style());
    // A bit mask of corners: 1 for the top left plus 4 for the bottom left gives 5, so the right
    // corners stay square.
    EXPECT_EQ(message->layer()->maskedCorners(), 5u);
    EXPECT_EQ(message->layer()->cornerRadius(), 10);
    EXPECT_TRUE(isColor(message->backgroundColor()->CGColor(), 0xFFFFFF, 0.7));
    EXPECT_EQ(message->lblDescr->numberOfLines(), 2);
    EXPECT_EQ(*message->lblTitle->font(), *UIFont::systemFontOfSize(20));
    EXPECT_EQ(*message->lblDescr->font(), *UIFont::systemFontOfSize(15, UIFontWeightThin));
    EXPECT_EQ(message->accessibilityIdentifier(), "velmora_preview");
    EXPECT_EQ(message->lblTitle->accessibilityIdentifier(), "velmora_title");
    EXPECT_EQ(message->lblDescr->accessibilityIdentifier(), "velmora_description");
    EXPECT_EQ(message->imgIcon->accessibilityIdentifier(), "velmora_previewIcon");
    EXPECT_NE(factory.makePreviewMessageView(), message) << "a new one every time";
}

TEST_F(UIElementsFactoryTest, EveryIdentifierItSetsIsOneTheViewHooksLeaveAlone)
{
    const auto message = factory.makePreviewMessageView();
    // The message's labels and icon are listed beside the message because each carries an
    // identifier of its own.
    const std::vector<std::shared_ptr<UIView>> views {factory.makeSelectionView(info, false),
        factory.makeSelectionView(info, true), factory.makeIndexLabel(1), message, message->lblTitle,
        message->lblDescr, message->imgIcon};
    for (const auto& view : views) {
        // The identifier is optional and is dereferenced on the next line, so a missing one has to
        // end the test here.
        ASSERT_TRUE(view->accessibilityIdentifier());
        EXPECT_TRUE(isOverlayAccessibilityIdentifier(*view->accessibilityIdentifier()));
    }
    EXPECT_FALSE(isOverlayAccessibilityIdentifier("VelmoraBadgeStatus"));
    // The prefix "velmora_" alone is not enough for a match.
    EXPECT_FALSE(isOverlayAccessibilityIdentifier("velmora_Badge"));
}

TEST_F(UIElementsFactoryTest, PictureOfASelectionAndANumberedSuggestion)
{
    const auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 400, 220));
    window->setBackgroundColor(colorWithRGB(0x202020));
    window->makeKeyAndVisible();
    const auto selection = factory.makeSelectionView(info, false);
    const auto suggestion = factory.makeSelectionView({CGRectMake(20, 100, 200, 80), "B", {}, 12}, true);
    const auto label = factory.makeIndexLabel(12);
    suggestion->addSubview(label);
    // In the suggestion's coordinates. In the window the centre is at (20 + 100, 100 + 40) = (120,
    // 140), so the label covers 100 to 140 across and 120 to 160 down.
    label->setCenter({100, 40});
    for (const auto& frame : {selection, suggestion}) {
        // Frames are made with alpha 0 and would leave no trace in the picture.
        frame->setAlpha(1);
        window->addSubview(frame);
    }

    const auto picture = writePicture(*window, "factory-frames");
    ASSERT_NE(picture, nullptr);
    // Half of #7777EE over the dark background, and its border once more on top.
    EXPECT_TRUE(isPixel(pixelOf(*picture, 160, 40), 76, 76, 135));
    // Column 10 is the selection's border, 1 wide. Its half-transparent colour lies over the fill
    // already blended there: red (119 + 76) / 2 is about 97, blue (238 + 135) / 2 about 187.
    EXPECT_TRUE(isPixel(pixelOf(*picture, 10, 40), 97, 97, 187));
    // Half of #f06460 inside the suggestion; its outline dashed white along the top edge.
    EXPECT_TRUE(isPixel(pixelOf(*picture, 60, 130), 136, 66, 64));
    // Dashes and gaps of 2 counted from the left edge at 20 make columns 20 and 21 a dash, 22 and
    // 23 a gap. The line is 1 wide and centred on the edge, so row 100 gets half of it: green (255
    // + 66) / 2 is about 160, against 66 in the gap.
    EXPECT_GT(pixelOf(*picture, 21, 100).green, 150) << "a dash";
    EXPECT_LT(pixelOf(*picture, 23, 100).green, 100) << "a gap";
    // The number's circle: opaque #f06460 inside, the suggestion's fill at its square corner.
    EXPECT_TRUE(isPixel(pixelOf(*picture, 120, 124), 240, 100, 96));
    // Just inside the label's square but about 26 from its centre, beyond the radius of 20, so the
    // rounded corner must have cut the label's red away.
    EXPECT_TRUE(isPixel(pixelOf(*picture, 101, 121), 136, 66, 64));
}
