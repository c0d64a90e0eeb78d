#include "support/ImageSamples.h"
#include "support/TemporaryDirectory.h"

#include <QuartzCore/CGImage.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIViewWritePNGFile.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <vector>

using Pixel = CGImage::Pixel;

static std::shared_ptr<UIImage> readPNG(const TemporaryDirectory& folder, const std::string& name)
{
    const std::string bytes = folder.readFile(name);
    return UIImage::imageWithData(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

TEST(UIViewWritePNGFileTest, WritesWhatAWindowShows)
{
    const auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 180));
    window->setBackgroundColor(UIColor::colorWithRed(0.1, 0.1, 0.2, 1));
    const auto panel = std::make_shared<UIView>(CGRectMake(20, 20, 120, 80));
    panel->setBackgroundColor(UIColor::colorWithRed(1, 0.5, 0, 1));
    window->addSubview(panel);
    const auto label = std::make_shared<UILabel>(CGRectMake(160, 20, 140, 40));
    label->setText("Velmora");
    label->setTextColor(UIColor::whiteColor());
    window->addSubview(label);
    const auto poster = std::make_shared<UIImageView>(makeSolidImage({10, 10}, {0, 0.8, 0.4, 1}));
    poster->setFrame(CGRectMake(160, 80, 60, 80));
    window->addSubview(poster);

    TemporaryDirectory folder;
    EXPECT_FALSE(UIViewWritePNGFile(*window, folder.pathOf("hidden.png")));
    const auto hidden = readPNG(folder, "hidden.png");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->CGImage()->pixelAt(50, 50), (Pixel {0, 0, 0, 255})) << "a window not shown is black";

    window->makeKeyAndVisible();
    EXPECT_FALSE(UIViewWritePNGFile(*window, folder.pathOf("window.png")));
    const auto image = readPNG(folder, "window.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), CGSizeMake(320, 180));
    EXPECT_TRUE(image->CGImage()->isOpaque());
    EXPECT_EQ(image->CGImage()->pixelAt(5, 5), (Pixel {25, 25, 51, 255}));
    EXPECT_EQ(image->CGImage()->pixelAt(50, 50), (Pixel {255, 128, 0, 255}));
    EXPECT_EQ(image->CGImage()->pixelAt(190, 120), (Pixel {0, 204, 102, 255}));
}

TEST(UIViewWritePNGFileTest, FailsForAnEmptyViewOrAPathItCannotWrite)
{
    TemporaryDirectory folder;
    EXPECT_EQ(UIViewWritePNGFile(UIView(), folder.pathOf("empty.png")), std::errc::invalid_argument);
    const UIView view(CGRectMake(0, 0, 10, 10));
    EXPECT_TRUE(UIViewWritePNGFile(view, folder.pathOf("missing/folder/view.png")));
    EXPECT_TRUE(UIViewWritePNGFile(view, ""));
}
