#pragma once

#include "ObjC/NSObject.h"
#include "QuartzCore/CGSize.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CGImage;
class NSBundle;

/// An immutable picture: a bitmap (CGImage) and the scale at which its pixels make points.
/// Any thread.
class UIImage : public NSObject {
public:
    /// An image of bitmap at scale pixels per point (a scale that is not positive and finite
    /// counts as 1). bitmap must not be null.
    UIImage(std::shared_ptr<::CGImage> bitmap, double scale);

    /// The PNG file "<name>.png" of bundle ("<name>" when name already ends in ".png"), at
    /// scale 1; none when the name is empty, the bundle is null or holds no such file, or
    /// the file is not a PNG image.
    static std::shared_ptr<UIImage> imageNamed(
        const std::string& name, const std::shared_ptr<NSBundle>& bundle);
    /// The image in PNG bytes, at scale 1; none when they are not a PNG image.
    static std::shared_ptr<UIImage> imageWithData(std::span<const std::uint8_t> data);

    /// The bitmap's size in points: its pixels divided by the scale. Zero without a bitmap.
    CGSize size() const;
    double scale() const { return scale_; }
    /// None only for an image made without a bitmap.
    const std::shared_ptr<::CGImage>& CGImage() const { return bitmap_; }

protected:
    /// An image without a bitmap, as one made from another kind of picture source would be:
    /// zero size, no PNG data, and it draws nothing.
    UIImage() = default;

private:
    std::shared_ptr<::CGImage> bitmap_;
    double scale_ = 1;
};

/// The PNG bytes of image's bitmap: equal pixels give equal bytes, so the bytes (or their
/// digest) can stand for the picture. None for an image without a bitmap. Any thread.
std::optional<std::vector<std::uint8_t>> UIImagePNGRepresentation(const UIImage& image);
