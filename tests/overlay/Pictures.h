#pragma once

#include "support/LabelInk.h"

#include <QuartzCore/CGImage.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewWritePNGFile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

// Writes what view shows as pictures/<name>.png in the build tree, for people to look at, and
// reads it back for the test's pixel probes; none when that failed. Tests run as parallel
// processes may write the same picture: each writes and reads its own file, then renames it into
// place, which replaces the old one whole.
inline std::shared_ptr<UIImage> writePicture(const UIView& view, const std::string& name)
{
    const std::filesystem::path folder = VELMORA_TEST_PICTURES_DIR;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    EXPECT_FALSE(error) << error.message();
    const auto ownPath = folder / (name + ".png." + std::to_string(getpid()));
    error = UIViewWritePNGFile(view, ownPath.string());
    EXPECT_FALSE(error) << error.message();
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream file(ownPath, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::filesystem::rename(ownPath, folder / (name + ".png"), error);
    EXPECT_FALSE(error) << error.message();
    return UIImage::imageWithData(bytes);
}

inline CGImage::Pixel pixelOf(const UIImage& picture, double x, double y)
{
    return picture.CGImage()
        ->pixelAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y))
        .value_or(CGImage::Pixel {});
}
