#include "support/ImageSamples.h"
#include "support/RCTTextView.h"
#include "support/StackedImageContainerLayer.h"
#include "support/TVStackedImageView.h"

#include <QuartzCore/CGImage.h>
#include <UIKit/NSTextStorage.h>
#include <UIKit/UIImage.h>

#include <gtest/gtest.h>

namespace {
// It sits in an unnamed namespace, yet its class name is expected without any qualifier.
class StyledTextView final : public RCTTextView { };
} // namespace

TEST(HostViewFixturesTest, HostClassesCarryThePlatformsNames)
{
    EXPECT_EQ(std::make_shared<RCTTextView>()->className(), "RCTTextView");
    EXPECT_EQ(std::make_shared<StyledTextView>()->className(), "StyledTextView") << "a subclass has its own";
    EXPECT_EQ(std::make_shared<TVStackedImageView>()->className(), "TVStackedImageView");
    EXPECT_EQ(std::make_shared<StackedImageContainerLayer>()->className(), "_UIStackedImageContainerLayer");
}

TEST(HostViewFixturesTest, ATextViewKeepsItsTextInATextStorage)
{
    const auto view = std::make_shared<RCTTextView>();
    view->setTextStorage(std::make_shared<NSTextStorage>("Now & then"));
    EXPECT_TRUE(view->respondsToSelector("_textStorage"));
    // The view has no "text" key, so its string is reached in two steps: the storage by key, then
    // the storage's string.
    EXPECT_FALSE(view->respondsToSelector("text"));
    const auto storage = view->valueForKey("_textStorage").objectAs<NSTextStorage>();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->string(), "Now & then");
}

TEST(HostViewFixturesTest, AStackedImageDrawsTheSameForTheSamePictures)
{
    // The lambda returns a value, so it can use EXPECT but not ASSERT, which returns void. Its
    // layer checks run again for each stack drawn.
    const auto draw = [](const std::vector<std::shared_ptr<UIImage>>& pictures) {
        const auto view = std::make_shared<TVStackedImageView>(CGRectMake(0, 0, 30, 20));
        view->setImages(pictures);
        const auto& container = view->containerLayer();
        EXPECT_EQ(container->superlayer(), view->layer());
        EXPECT_EQ(container->sublayers().size(), pictures.size());
        return UIImagePNGRepresentation(*renderLayer(*container));
    };
    const auto back = makeSolidImage({6, 4}, {0, 0, 1, 1});
    const auto front = makeSolidImage({6, 4}, {1, 1, 0, 0.5});
    const auto fingerprint = draw({back, front});
    ASSERT_TRUE(fingerprint.has_value());
    // The back picture is made anew with equal pixels, so the fingerprint must rest on what is
    // drawn and not on which image object was passed.
    EXPECT_EQ(draw({makeSolidImage({6, 4}, {0, 0, 1, 1}), front}), fingerprint);
    EXPECT_NE(draw({front, back}), fingerprint) << "the order counts";
    EXPECT_NE(draw({back}), fingerprint);

    const auto view = std::make_shared<TVStackedImageView>(CGRectMake(0, 0, 30, 20));
    view->setImages({back, front});
    const auto image = renderLayer(*view->layer());
    // Half-transparent yellow lies over opaque blue at the centre of the view. Red and green are
    // 255 * 0.5, rounded to 128, and blue keeps the remaining 127, with full alpha.
    EXPECT_EQ(image->CGImage()->pixelAt(15, 10), (CGImage::Pixel {128, 128, 127, 255}));
}
