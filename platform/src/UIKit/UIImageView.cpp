/*
 * Shows an image by handing its bitmap, point size and content mode to the view's
 * UIImageViewLayer. A new image reaches the layer at once, and layoutSubviews() hands it over
 * again, which picks up a content mode changed in between. The image's point size is also the
 * intrinsic size, so setting an image invalidates that.
 */
#include "UIKit/UIImageView.h"

#include "UIImageViewLayer.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGImage.h"
#include "UIKit/UIImage.h"
#include "UIKit/UILayoutGuide.h"

UIImageView::UIImageView()
    : UIImageView(CGRectZero)
{
}

UIImageView::UIImageView(const CGRect& frame)
    : UIView(frame, std::make_shared<UIImageViewLayer>())
{
}

UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIImageView(CGRect {CGPointZero, image ? image->size() : CGSizeZero})
{
    // Moved only here, since the constructor delegated to above still had to read the image's
    // size.
    image_ = std::move(image);
    showImageInLayer();
}

void UIImageView::setImage(std::shared_ptr<UIImage> image)
{
    assertMainThread();
    image_ = std::move(image);
    showImageInLayer();
    invalidateIntrinsicContentSize();
}

void UIImageView::layoutSubviews()
{
    UIView::layoutSubviews();
    showImageInLayer();
}

void UIImageView::showImageInLayer()
{
    // The cast is unchecked and relies on the constructors having installed a UIImageViewLayer. Of
    // the content modes only center is told apart; the others fill the bounds.
    std::static_pointer_cast<UIImageViewLayer>(layer())->showImage(image_ ? image_->CGImage() : nullptr,
        image_ ? image_->size() : CGSizeZero, contentMode() == UIViewContentMode::center);
}

void UIImageView::setAnimationImages(std::vector<std::shared_ptr<UIImage>> images)
{
    assertMainThread();
    animationImages_ = std::move(images);
}

void UIImageView::setAdjustsImageWhenAncestorFocused(bool adjusts)
{
    assertMainThread();
    adjustsImageWhenAncestorFocused_ = adjusts;
}

const std::shared_ptr<UILayoutGuide>& UIImageView::focusedFrameGuide()
{
    assertMainThread();
    // Made on the first request and kept, so later calls return the same guide.
    if (!focusedFrameGuide_)
        focusedFrameGuide_ = std::make_shared<UILayoutGuide>(sharedView(), UILayoutGuide::Kind::focusedFrame);
    return focusedFrameGuide_;
}

CGSize UIImageView::intrinsicContentSize() const
{
    return image_ ? image_->size() : UIView::intrinsicContentSize();
}

static const ObjCPropertyTable<UIImageView>& imageViewProperties()
{
    static const ObjCPropertyTable<UIImageView> table {
        {"image",
            [](const UIImageView& view) {
                return ObjCValue::object(view.image());
            }},
    };
    return table;
}

std::optional<ObjCValue> UIImageView::readDeclaredKey(std::string_view key) const
{
    if (auto value = imageViewProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UIImageView::declaresSelector(std::string_view selector) const
{
    return imageViewProperties().declares(selector) || UIView::declaresSelector(selector);
}
