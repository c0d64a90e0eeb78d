#pragma once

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

// Writes what view shows as pictures/<name>.png in the build tree, for people to look at, and
// reads it back for the test's pixel probes; none when that failed.
inline std::shared_ptr<UIImage> writePicture(const UIView& view, const std::string& name)
{
    const std::filesystem::path folder = VELMORA_TEST_PICTURES_DIR;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    EXPECT_FALSE(error) << error.message();
    const std::string path = (folder / (name + ".png")).string();
    error = UIViewWritePNGFile(view, path);
    EXPECT_FALSE(error) << error.message();
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes {
        std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return UIImage::imageWithData(bytes);
}

inline CGImage::Pixel pixelOf(const UIImage& picture, double x, double y)
{
    return picture.CGImage()
        ->pixelAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y))
        .value_or(CGImage::Pixel {});
}
