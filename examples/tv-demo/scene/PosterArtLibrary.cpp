/*
 * Draws poster art from layers and keeps one bitmap per palette. artForPoster() reduces the
 * poster's number to a palette and calls drawArt() the first time that palette is asked for; later
 * calls return the stored image. The stored images all have the size given to the constructor, so
 * another size needs another library.
 */
#include "scene/PosterArtLibrary.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CAShapeLayer.h>
#include <QuartzCore/CGContext.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UIImage.h>

#include <algorithm>

namespace tvdemo {

namespace {
struct Palette {
    CGColor sky;
    CGColor sun;
    CGColor hills;
};
} // namespace

static const std::array<Palette, PosterArtLibrary::paletteCount>& palettes()
{
    static const std::array<Palette, PosterArtLibrary::paletteCount> all {{
        {{0.98, 0.55, 0.35, 1}, {1.0, 0.9, 0.45, 1}, {0.35, 0.17, 0.35, 1}},
        {{0.25, 0.55, 0.9, 1}, {0.98, 0.98, 0.9, 1}, {0.12, 0.35, 0.3, 1}},
        {{0.12, 0.1, 0.3, 1}, {0.85, 0.85, 1.0, 1}, {0.05, 0.05, 0.12, 1}},
        {{0.55, 0.85, 0.75, 1}, {1.0, 0.75, 0.3, 1}, {0.2, 0.45, 0.25, 1}},
        {{0.9, 0.35, 0.45, 1}, {1.0, 0.85, 0.6, 1}, {0.3, 0.1, 0.2, 1}},
        {{0.4, 0.4, 0.45, 1}, {0.95, 0.6, 0.2, 1}, {0.15, 0.15, 0.18, 1}},
    }};
    return all;
}

// Builds a small layer tree, sky at the back, then sun, then hills, and renders it into a bitmap.
// The later sublayer covers the earlier one.
static std::shared_ptr<UIImage> drawArt(std::size_t paletteIndex, CGSize size)
{
    const Palette& palette = palettes()[paletteIndex];
    auto poster = std::make_shared<CALayer>();
    poster->setFrame({{0, 0}, size});
    poster->setBackgroundColor(palette.sky);

    auto sun = std::make_shared<CAShapeLayer>();
    const double sunSize = std::min(size.width, size.height) * 0.32;
    // Moves the sun with the palette, from 0.15 of the width for palette 0 to 0.55 for palette 4;
    // palette 5 is back at 0.15.
    const double sunX = size.width * (0.15 + 0.1 * static_cast<double>(paletteIndex % 5));
    sun->setFrame({{sunX, size.height * 0.18}, {sunSize, sunSize}});
    sun->setPath(UIBezierPath::bezierPathWithOvalInRect({{0, 0}, {sunSize, sunSize}})->CGPath());
    sun->setFillColor(palette.sun);
    poster->addSublayer(sun);

    auto hills = std::make_shared<CAShapeLayer>();
    // A circle wider than the poster, of which only the top shows as a hill. At 190 by 285 it is
    // 266 across, from -38 to 228, and starts about 177 down.
    const double hillSize = size.width * 1.4;
    hills->setFrame({{-size.width * 0.2, size.height * 0.62}, {hillSize, hillSize}});
    hills->setPath(UIBezierPath::bezierPathWithOvalInRect({{0, 0}, {hillSize, hillSize}})->CGPath());
    hills->setFillColor(palette.hills);
    poster->addSublayer(hills);

    UIGraphicsBeginImageContextWithOptions(size, /*opaque=*/true, 1);
    std::shared_ptr<UIImage> image;
    // Without a context the image stays null, yet the end call below still runs to balance the
    // begin call.
    if (auto context = UIGraphicsGetCurrentContext()) {
        poster->renderInContext(*context);
        image = UIGraphicsGetImageFromCurrentImageContext();
    }
    UIGraphicsEndImageContext();
    return image;
}

PosterArtLibrary::PosterArtLibrary(CGSize size)
    : size_(size)
{
}

const std::shared_ptr<UIImage>& PosterArtLibrary::artForPoster(std::size_t index)
{
    const std::size_t paletteIndex = index % paletteCount;
    auto& art = art_[paletteIndex];
    // A failed drawing leaves the slot null, so the next request for that palette tries again.
    if (!art)
        art = drawArt(paletteIndex, size_);
    return art;
}

} // namespace tvdemo
