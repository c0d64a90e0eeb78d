/*
 * Checks how images are loaded from bundles and from PNG data, and how they are encoded again. The
 * fixture writes small pictures into a folder, and the tests read them back by name, from several
 * threads too. Everything that cannot be decoded or found must give a null image, never a
 * half-read one.
 */
#include "support/ImageSamples.h"
#include "support/TemporaryDirectory.h"

#include <Foundation/NSBundle.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIImage.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <thread>
#include <vector>

class UIImageTest : public ::testing::Test {
protected:
    // A bundle in a folder of its own: bundles are shared per folder for the life of the process.
    std::shared_ptr<NSBundle> makeBundle()
    {
        // The three files cover a picture at the top level, one found only through a localization
        // folder, and one whose extension promises a PNG that its content is not.
        folder.writeFile("Images.bundle/poster.png", pngBytes(*makeSolidImage({30, 20}, {0, 0, 1, 1})));
        folder.writeFile("Images.bundle/en.lproj/badge.png", pngBytes(*makeSolidImage({8, 8}, {1, 0, 0, 1})));
        folder.writeFile("Images.bundle/broken.png", "not a picture");
        return NSBundle::bundleWithPath(folder.pathOf("Images.bundle"));
    }

    // Each test gets its own fixture object and thus its own folder, so a bundle shared per folder
    // is not carried over from another test.
    TemporaryDirectory folder;
};

TEST_F(UIImageTest, LoadsThePNGFilesOfABundleByName)
{
    const auto bundle = makeBundle();
    ASSERT_NE(bundle, nullptr);
    const auto poster = UIImage::imageNamed("poster", bundle);
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->size(), CGSizeMake(30, 20));
    EXPECT_EQ(poster->scale(), 1);
    // Pixel 29, 19 is the last of 30 by 20, so the whole picture was decoded.
    EXPECT_EQ(poster->CGImage()->pixelAt(29, 19), (CGImage::Pixel {0, 0, 255, 255}));
    EXPECT_NE(UIImage::imageNamed("poster.png", bundle), nullptr) << "the extension may be given";
    ASSERT_NE(UIImage::imageNamed("badge", bundle), nullptr) << "from the localized folder";
    EXPECT_EQ(UIImage::imageNamed("badge", bundle)->size(), CGSizeMake(8, 8));

    // "broken" is found but cannot be decoded, "poster.jpg" must not fall back to the PNG of that
    // name, and "Poster" differs from the file only in case.
    for (const char* missing : {"absent", "", "broken", "poster.jpg", "Poster"}) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(UIImage::imageNamed(missing, bundle), nullptr);
    }
    EXPECT_EQ(UIImage::imageNamed("poster", nullptr), nullptr);
}

TEST_F(UIImageTest, LoadsFromAnyThread)
{
    const auto bundle = makeBundle();
    // Each thread writes one element of its own, so the array needs no lock.
    std::array<std::shared_ptr<UIImage>, 4> images;
    std::vector<std::jthread> threads;
    for (auto& image : images)
        threads.emplace_back([&image, bundle] { image = UIImage::imageNamed("poster", bundle); });
    // Destroying a jthread joins it, so every image is written before the loop below reads it.
    threads.clear();
    for (const auto& image : images) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), CGSizeMake(30, 20));
    }
}

TEST_F(UIImageTest, PNGDataReadsBackAsTheSamePixels)
{
    // At scale 2 the 4 by 3 points become 8 by 6 pixels. The half-transparent colour also shows
    // whether alpha survives the trip.
    const auto original = makeSolidImage({4, 3}, {1, 0.5, 0, 0.5}, /*scale=*/2);
    EXPECT_EQ(original->size(), CGSizeMake(4, 3));
    EXPECT_EQ(original->CGImage()->width(), 8u);
    EXPECT_EQ(original->CGImage()->height(), 6u);
    const auto data = UIImagePNGRepresentation(*original);
    ASSERT_TRUE(data.has_value());
    const auto copy = UIImage::imageWithData(*data);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scale(), 1);
    EXPECT_EQ(copy->size(), CGSizeMake(8, 6)) << "PNG data keeps pixels, not the scale";
    // Encoding the copy again gives the very same bytes, so nothing was lost or altered in
    // reading; only the scale differs.
    EXPECT_EQ(UIImagePNGRepresentation(*copy), data);
    EXPECT_EQ(copy->CGImage()->pixelAt(7, 5), original->CGImage()->pixelAt(7, 5));
}

TEST_F(UIImageTest, DataThatIsNotAPNGImageGivesNone)
{
    const auto png = *UIImagePNGRepresentation(*makeSolidImage({4, 4}, {1, 1, 1, 1}));
    // The first half of a valid file still begins with the PNG signature, so this fails later, on
    // the missing data, whereas the text below fails at the signature.
    const std::vector<std::uint8_t> truncated(
        png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    const std::vector<std::uint8_t> text {'P', 'N', 'G'};
    EXPECT_EQ(UIImage::imageWithData(truncated), nullptr);
    EXPECT_EQ(UIImage::imageWithData(text), nullptr);
    EXPECT_EQ(UIImage::imageWithData({}), nullptr);
}

namespace {
// An image of another kind of picture source: the platform's images need not have a bitmap.
class BitmaplessImage final : public UIImage {
public:
    BitmaplessImage() = default;
};
} // namespace

TEST_F(UIImageTest, AnImageWithoutBitmapHasNoPNGDataAndNoSize)
{
    // Without a bitmap the size is zero and encoding gives no data; neither may reach through the
    // null CGImage.
    const BitmaplessImage image;
    EXPECT_EQ(image.CGImage(), nullptr);
    EXPECT_EQ(image.size(), CGSizeZero);
    EXPECT_EQ(UIImagePNGRepresentation(image), std::nullopt);
}
