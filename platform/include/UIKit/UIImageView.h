#pragma once

#include "UIKit/UIView.h"

#include <memory>
#include <vector>

class UIImage;
class UILayoutGuide;

/// A view that shows an image: scaled to fill the bounds, or, when the content mode is
/// centre, at its own size centred on the bounds (and clipped to them). The content mode is
/// read when the image is set and at each layout pass. Main thread only.
class UIImageView : public UIView {
public:
    UIImageView();
    explicit UIImageView(const CGRect& frame);
    /// A view showing image, its frame at the origin with the image's size (zero for none).
    explicit UIImageView(std::shared_ptr<UIImage> image);

    /// None by default.
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    /// The frames of an animation; it is never played, so they are not drawn.
    const std::vector<std::shared_ptr<UIImage>>& animationImages() const { return animationImages_; }
    void setAnimationImages(std::vector<std::shared_ptr<UIImage>> images);

    /// Whether the image grows when a view above it has focus; false by default.
    bool adjustsImageWhenAncestorFocused() const { return adjustsImageWhenAncestorFocused_; }
    void setAdjustsImageWhenAncestorFocused(bool adjusts);
    /// The rectangle, in the view's coordinates, that the image takes when it grows with its
    /// focused ancestor.
    const std::shared_ptr<UILayoutGuide>& focusedFrameGuide();

    /// The image's size; nothing without an image.
    CGSize intrinsicContentSize() const override;
    /// Shows the image as the content mode says.
    void layoutSubviews() override;

protected:
    /// Adds "image" (object or none).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    void showImageInLayer();

    std::shared_ptr<UIImage> image_;
    std::vector<std::shared_ptr<UIImage>> animationImages_;
    bool adjustsImageWhenAncestorFocused_ = false;
    std::shared_ptr<UILayoutGuide> focusedFrameGuide_;
};
