/*
 * Pairs a bitmap with the scale that turns its pixels into points. Both ways of loading, by name
 * from a bundle and from PNG bytes, give null when no bitmap comes out; encoding goes back from
 * the bitmap's Cairo surface to PNG bytes.
 */
#include "UIKit/UIImage.h"

#include "QuartzCore/CGImageBacking.h"
#include "QuartzCore/PNGCodec.h"

#include "Foundation/NSBundle.h"
#include "QuartzCore/CGImage.h"

#include <cassert>
#include <cmath>
#include <mutex>

static constexpr std::string_view pngExtension = ".png";

UIImage::UIImage(std::shared_ptr<::CGImage> bitmap, double scale)
    : bitmap_(std::move(bitmap))
    , scale_(std::isfinite(scale) && scale > 0 ? scale : 1)
{
    assert(bitmap_ && "an image needs a bitmap");
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name, const std::shared_ptr<NSBundle>& bundle)
{
    if (name.empty() || !bundle)
        return nullptr;
    // "icon.png" is looked up as it stands and "icon" with the extension png. A name that is just
    // ".png" counts as having no extension.
    const bool hasExtension = name.size() > pngExtension.size() && name.ends_with(pngExtension);
    const auto path = hasExtension ? bundle->pathForResource(name, "") : bundle->pathForResource(name, "png");
    if (!path)
        return nullptr;
    auto bitmap = makeCGImage(readPNGFile(*path));
    return bitmap ? std::make_shared<UIImage>(std::move(bitmap), 1.0) : nullptr;
}

std::shared_ptr<UIImage> UIImage::imageWithData(std::span<const std::uint8_t> data)
{
    auto bitmap = makeCGImage(decodePNG(data));
    return bitmap ? std::make_shared<UIImage>(std::move(bitmap), 1.0) : nullptr;
}

CGSize UIImage::size() const
{
    if (!bitmap_)
        return CGSizeZero;
    // A width of 400 pixels at scale 2 is 200 points. The constructor replaces a zero scale by 1,
    // so this does not divide by zero.
    return {static_cast<double>(bitmap_->width()) / scale_, static_cast<double>(bitmap_->height()) / scale_};
}

std::optional<std::vector<std::uint8_t>> UIImagePNGRepresentation(const UIImage& image)
{
    const auto& bitmap = image.CGImage();
    if (!bitmap)
        return std::nullopt;
    const auto& backing = bitmap->backing();
    // UIImageViewLayer takes the same mutex to draw, so the surface is not painted from while it
    // is being encoded.
    std::scoped_lock lock(backing.cairoMutex);
    return encodePNG(backing.surface.get());
}
