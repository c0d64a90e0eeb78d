/*
 * Draws the overlay over the demo scene, writes the result as pictures and probes a few pixels in
 * each. A test asks the presenter for something, lets the fades finish through picture(), then
 * converts view positions to window coordinates to know which pixel to read. Probes compare with a
 * known colour, with a darkness limit or with the baseline picture taken during set-up. Text is
 * checked through label geometry and not by pixels.
 */
#include "overlay/OverlayTest.h"
#include "overlay/Pictures.h"

#include "overlay/BadgeColor.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/SelectionView.h"

#include "core/presenter/PreviewDataModel.h"
#include "scene/TVDemoScene.h"

#include "support/ViewTreeReading.h"

#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIWindow.h>

#include <cstdlib>
#include <string>

using namespace velmora;

// The overlay over the demo's home screen, written as pictures for people to look at once the
// fades are over, each with a probe of a pixel or two.
class OverlayPicturesTest : public RunLoopTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, before the scene and the presenter are made and the loop is
        // run.
        RunLoopTest::SetUp();
        scene = tvdemo::makeTVDemoScene();
        presenter = std::make_unique<OverlayPresenter>(
            std::make_shared<TvOsStyles>(), overlayBundle(), [this] { return scene.window; });
        presenter->presentOverlay();
        runOnce();
        // Taken with the overlay attached but nothing shown yet. Tests compare pixels with this
        // picture, so a difference is put down to what they asked the overlay to show.
        sceneOnly = writePicture(*scene.window, "overlay-scene-without-overlay");
    }
    void TearDown() override
    {
        // The presenter goes first because its lambda reads the scene's window, which must still
        // be there. The base is torn down last, in reverse of set-up.
        presenter.reset();
        tvdemo::disconnectTVDemoScene(scene);
        RunLoopTest::TearDown();
    }

    // After the fades, before any removal.
    std::shared_ptr<UIImage> picture(const std::string& name)
    {
        // Long enough for the fades to end, short enough that messages and frames which remove
        // themselves are still there.
        advance(0.4);
        auto image = writePicture(*scene.window, name);
        // An ASSERT needs a function returning void, so this one records the failure and callers
        // stop on null themselves.
        EXPECT_NE(image, nullptr);
        return image;
    }

    // Where a point of view is in the picture.
    CGPoint inWindow(UIView& view, CGPoint point) const { return view.convertPoint(point, scene.window); }

    OverlayViewController& controller() const { return *presenter->controller(); }

    tvdemo::TVDemoScene scene;
    std::unique_ptr<OverlayPresenter> presenter;
    std::shared_ptr<UIImage> sceneOnly;
};

// Allows a small difference per channel for rounding and blending. A component of 0.5 becomes
// int(127.5 + 0.5) = 128, so with a tolerance of 3 the values 125 to 131 match. Alpha is not
// compared.
static bool near(const CGImage::Pixel& pixel, const CGColor& color, int tolerance = 3)
{
    const auto close = [&](std::uint8_t value, double component) {
        return std::abs(int(value) - int(component * 255 + 0.5)) <= tolerance;
    };
    return close(pixel.red, color.red) && close(pixel.green, color.green) && close(pixel.blue, color.blue);
}

// Each channel must be below 40. The notice's panel colour of 49, 54, 72 therefore does not count
// as dark, which lets its corner be told from its body.
static bool dark(const CGImage::Pixel& pixel)
{
    return pixel.red < 40 && pixel.green < 40 && pixel.blue < 40;
}

TEST_F(OverlayPicturesTest, TheBadgeInEachStatus)
{
    struct Case {
        DeviceStatus status;
        const char* name;
    };
    const Case cases[] {
        {DeviceStatus::offline, "offline"},
        {DeviceStatus::connecting, "connecting"},
        {DeviceStatus::controllerNotConnected, "controller-not-connected"},
        {DeviceStatus::disabled, "disabled"},
        {DeviceStatus::newDevice, "new-device"},
        {DeviceStatus::ready, "ready"},
        {DeviceStatus::screensaver, "screensaver"},
        {DeviceStatus::connected, "connected"},
        {DeviceStatus::hasPlannedTests, "has-planned-tests"},
        {DeviceStatus::quillboxOffline, "quillbox-offline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same badge is reused, so each status must also replace what the one before it left
        // behind.
        presenter->showDeviceStatus({c.status, std::nullopt});
        const auto image = picture(std::string("overlay-badge-") + c.name);
        ASSERT_NE(image, nullptr);
        auto& badge = *controller().badge();
        // The status image is 19 by 19, so this is the centre of the dot.
        const CGPoint dot = inWindow(*badge.imgStatus, {9.5, 9.5});
        // Here the dot's fill is transparent and an icon is drawn in its place. The tolerance of
        // 20 is wider so that the pixel has to differ clearly from the status colour.
        if (c.status == DeviceStatus::hasPlannedTests)
            EXPECT_FALSE(near(pixelOf(*image, dot.x, dot.y), badgeColor(c.status)->CGColor(), 20))
                << "the icon";
        else
            EXPECT_TRUE(near(pixelOf(*image, dot.x, dot.y), badgeColor(c.status)->CGColor()));
        const CGPoint panel = inWindow(*badge.vwLogoAndStatus, {5, 35});
        EXPECT_TRUE(dark(pixelOf(*image, panel.x, panel.y))) << "the dark panel";
        EXPECT_TRUE(showsWholeText(*badge.lblStatus));
        // A label can show its whole text and still stick out of its area, so the right edges are
        // compared as well.
        EXPECT_LE(CGRectGetMaxX(windowFrame(*badge.lblStatus)), CGRectGetMaxX(windowFrame(*badge.vwStatus)));
    }

    presenter->showDeviceStatus({DeviceStatus::connected, "rack-7.lab.example"});
    const auto image = picture("overlay-badge-with-server");
    ASSERT_NE(image, nullptr);
    auto& server = *controller().badge()->vwServer;
    // The border is 2 wide, so x 1 lies within it, and half the height keeps the probe away from
    // the corners.
    const CGPoint border = inWindow(server, {1, server.bounds().size.height / 2});
    EXPECT_TRUE(near(pixelOf(*image, border.x, border.y), CGColor {89 / 255.0, 225 / 255.0, 91 / 255.0, 1}))
        << "the green border of the server area";
    EXPECT_TRUE(showsWholeText(*controller().badge()->lblServer));
    EXPECT_LE(
        CGRectGetMaxX(windowFrame(*controller().badge()->lblServer)), CGRectGetMaxX(windowFrame(server)));
}

TEST_F(OverlayPicturesTest, ASelectionWithThePointer)
{
    presenter->showSelection({CGRectMake(200, 300, 400, 225), "poster", {}, std::nullopt}, true);
    const auto image = picture("overlay-selection-with-pointer");
    ASSERT_NE(image, nullptr);
    // The frame spans x 200 to 600 and y 300 to 525, so this point is inside it and well away from
    // the pointer, while x 150 below is 50 to the left of the frame.
    EXPECT_NE(pixelOf(*image, 300, 320), pixelOf(*sceneOnly, 300, 320)) << "tinted inside the frame";
    EXPECT_EQ(pixelOf(*image, 150, 320), pixelOf(*sceneOnly, 150, 320)) << "untouched outside";
    // The centre is (400, 412.5) and the pointer's origin is placed there, so a point slightly
    // right of it and below falls on the pointer.
    EXPECT_NE(pixelOf(*image, 405, 420), pixelOf(*sceneOnly, 405, 420)) << "the pointer at the centre";
}

TEST_F(OverlayPicturesTest, SuggestionsOneToThree)
{
    presenter->showSuggestions({
        {CGRectMake(100, 300, 300, 200), "first", {}, 1},
        {CGRectMake(500, 300, 300, 200), "second", {}, 2},
        {CGRectMake(900, 300, 300, 200), "third", {}, 3},
    });
    const auto image = picture("overlay-suggestions");
    ASSERT_NE(image, nullptr);
    // These are the frames' centres, for instance 100 + 300 / 2 = 250, with y 300 + 200 / 2 = 400.
    // Reading 15 to the left stays in the circle, whose label is 40 wide, but passes beside the
    // digit.
    for (const double x : {250.0, 650.0, 1050.0}) {
        const auto pixel = pixelOf(*image, x - 15, 400);
        EXPECT_GT(pixel.red, 200) << "the red number circle at " << x;
        EXPECT_LT(pixel.blue, 150);
    }
}

TEST_F(OverlayPicturesTest, MessagesUnderTheBadge)
{
    // The badge has to be shown and laid out first, because the messages take their place below
    // it.
    presenter->showDeviceStatus({DeviceStatus::connected, std::nullopt});
    runOnce();
    presenter->showPreview(
        {PreviewDataResultType::success, "Checked the title",
            "The title is the one the test expects it to be on this screen, after a while", ""},
        ReflectedViewInfo {});
    auto image = picture("overlay-message-full");
    ASSERT_NE(image, nullptr);
    // The newest message is at the front of the stack. The cast is unchecked and relies on the
    // stack holding preview messages.
    const auto& message
        = static_cast<PreviewMessageView&>(*controller().previewStack()->arrangedSubviews().front());
    const CGRect card = message.convertRect(message.bounds(), scene.window);
    EXPECT_EQ(CGRectGetMaxX(card), 1920);
    // Four points in from the right edge lies in the card's trailing inset, where no text or icon
    // can be. The three channels must average more than 180.
    const auto pixel = pixelOf(*image, CGRectGetMaxX(card) - 4, CGRectGetMidY(card));
    EXPECT_GT(pixel.red + pixel.green + pixel.blue, 3 * 180) << "the light card";
    EXPECT_GT(message.lblDescr->frame().size.height, 30) << "the description on two lines";

    // The messages are shown at different times, yet the first must still be present in the
    // picture taken after the third.
    presenter->showPreview({PreviewDataResultType::warning, "Second", "A warning", ""}, ReflectedViewInfo {});
    advance(0.5);
    presenter->showPreview({PreviewDataResultType::fail, "Third", "A failure", ""}, ReflectedViewInfo {});
    image = picture("overlay-messages-three");
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(controller().previewStack()->arrangedSubviews().size(), 3u);
    const auto& badge = *controller().badge();
    const CGRect badgeFrame = badge.convertRect(badge.bounds(), scene.window);
    const auto& newest = *controller().previewStack()->arrangedSubviews().front();
    // The newest message sits directly under the badge with a gap of 10 and pushes the older ones
    // down.
    EXPECT_EQ(newest.convertRect(newest.bounds(), scene.window).origin.y, CGRectGetMaxY(badgeFrame) + 10);
}

TEST_F(OverlayPicturesTest, TitlesShortWideAndLongAndALongDescription)
{
    presenter->showDeviceStatus({DeviceStatus::ready, "lab-7"});
    runOnce();
    const std::string longTitle = "The poster in the second row has the title that the test expects to see";
    const std::string longDescription = "The element was found where the test looked for it, and its title, "
                                        "its picture and its description are all the ones that it expects";
    // Shown first and therefore last in the stack, since new messages go to the front. This gives
    // the order wide, long, described when they are read back.
    presenter->showPreview(
        {PreviewDataResultType::fail, "Checked", longDescription, ""}, ReflectedViewInfo {});
    presenter->showPreview({PreviewDataResultType::warning, longTitle, "", ""}, ReflectedViewInfo {});
    presenter->showPreview({PreviewDataResultType::success, "mmmmmmmmmm", "", ""}, ReflectedViewInfo {});
    const auto image = picture("overlay-messages-titles");
    ASSERT_NE(image, nullptr);
    const auto messages = controller().previewStack()->arrangedSubviews();
    ASSERT_EQ(messages.size(), 3u);
    const auto& wide = static_cast<PreviewMessageView&>(*messages[0]);
    const auto& longOne = static_cast<PreviewMessageView&>(*messages[1]);
    const auto& described = static_cast<PreviewMessageView&>(*messages[2]); // with a short title
    // The label keeps the full title even where the drawn text is cut, so the ellipsis has to be
    // checked separately.
    EXPECT_EQ(longOne.lblTitle->text(), longTitle);

    for (const auto* message : {&wide, &longOne, &described}) {
        SCOPED_TRACE(message->lblTitle->text().value_or(""));
        const CGRect card = windowFrame(*message);
        for (const auto& label : {message->lblTitle, message->lblDescr}) {
            // Two of these cards have an empty description, whose label is hidden and has no
            // meaningful frame to check.
            if (label->isHidden())
                continue;
            const CGRect text = windowFrame(*label);
            // The 30 is the trailing inset of a styled card, which long text must not run into.
            EXPECT_LE(CGRectGetMaxX(text), CGRectGetMaxX(card) - 30) << "within the card's trailing inset";
            EXPECT_LE(CGRectGetMaxY(text), CGRectGetMaxY(card));
            EXPECT_TRUE(fitsItsText(*label));
        }
    }
    // Ten wide letters would be cut if the card's width did not follow the title, while the long
    // title has to be shortened because it cannot fit.
    EXPECT_TRUE(showsWholeText(*wide.lblTitle)) << "the wide title, where its card has room";
    EXPECT_FALSE(endsInEllipsis(*wide.lblTitle));
    EXPECT_TRUE(endsInEllipsis(*longOne.lblTitle));
    EXPECT_TRUE(showsWholeText(*described.lblTitle));
    EXPECT_TRUE(endsInEllipsis(*described.lblDescr)) << "the description cut at its second line";
    // More than one and a half point sizes means that the description was given a second line
    // before being cut.
    EXPECT_GT(described.lblDescr->frame().size.height, 1.5 * described.lblDescr->font()->pointSize());
}

TEST_F(OverlayPicturesTest, AnEvaluationIconWithItsFrame)
{
    // With a view's info given, the result is also drawn over that view. Its frame spans x 700 to
    // 1100 and y 400 to 625, so its middle is (900, 512.5), while (710, 410) is just inside the
    // corner, clear of the icon.
    presenter->showPreview({PreviewDataResultType::success, "Checked", "", ""},
        {CGRectMake(700, 400, 400, 225), "poster", {}, std::nullopt});
    const auto image = picture("overlay-evaluation");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(pixelOf(*image, 900, 512), pixelOf(*sceneOnly, 900, 512)) << "the icon in the middle";
    EXPECT_NE(pixelOf(*image, 710, 410), pixelOf(*sceneOnly, 710, 410)) << "the frame's tint";
}

TEST_F(OverlayPicturesTest, TheNotice)
{
    presenter->showElementNotFound();
    const auto image = picture("overlay-element-not-found");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(dark(pixelOf(*image, 20, 20))) << "the dark backdrop";
    const auto& panel = *controller().elementNotFoundView()->vwShaped;
    const CGRect frame = panel.convertRect(panel.bounds(), scene.window);
    // Taken 40 in from the left and 10 up from the bottom, past the rounded corner and below the
    // message.
    const auto inside = pixelOf(*image, CGRectGetMinX(frame) + 40, CGRectGetMaxY(frame) - 10);
    // The panel is 0.9 opaque over a dark backdrop, so its colour comes out darker: a blue of 72
    // becomes about 65 over black, which the tolerance of 12 allows for.
    EXPECT_TRUE(near(inside, CGColor {49 / 255.0, 54 / 255.0, 72 / 255.0, 1}, 12)) << "the panel";
    // One point in from both edges lies outside the corner's curve, so the backdrop shows there. A
    // square corner would show the lighter panel.
    EXPECT_TRUE(dark(pixelOf(*image, CGRectGetMinX(frame) + 1, CGRectGetMinY(frame) + 1)))
        << "a rounded corner";
}

TEST_F(OverlayPicturesTest, EachTestResult)
{
    struct Case {
        TestSummaryResultType result;
        const char* name;
    };
    const Case cases[] {
        {TestSummaryResultType::success, "passed"},
        {TestSummaryResultType::warning, "warnings"},
        {TestSummaryResultType::failure, "failed"},
        {TestSummaryResultType::fatal, "fatality"},
        {TestSummaryResultType::exit, "aborted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is hidden between the cases, so each result has to take the place of the
        // previous one.
        presenter->showTestResult(c.result);
        const auto image = picture(std::string("overlay-test-result-") + c.name);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(dark(pixelOf(*image, 20, 20))) << "the dark backdrop";
        const CGSize size = controller().testResultView()->image()->size();
        EXPECT_LT(size.width, 1920) << "an image smaller than the screen";
        // The image's own size, centred: just outside it the backdrop, in it something lighter.
        EXPECT_TRUE(dark(pixelOf(*image, 960 - size.width / 2 - 4, 540)));
        bool lit = false;
        // Walks the middle row in steps of 2 and stops at the first pixel that is not dark, as an
        // image may itself have dark areas along that row.
        for (double x = 960 - size.width / 2; x < 960 + size.width / 2 && !lit; x += 2)
            lit = !dark(pixelOf(*image, x, 540));
        EXPECT_TRUE(lit);
    }
}
