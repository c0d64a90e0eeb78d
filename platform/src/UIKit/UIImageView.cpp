#include "UIKit/UIImageView.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGImage.h"
#include "UIKit/UIImage.h"
#include "UIKit/UILayoutGuide.h"

UIImageView::UIImageView(std::shared_ptr<UIImage> image)
    : UIView(CGRect {CGPointZero, image ? image->size() : CGSizeZero})
    , image_(std::move(image))
{
    layer()->setContents(image_ ? image_->CGImage() : nullptr);
}

void UIImageView::setImage(std::shared_ptr<UIImage> image)
{
    assertMainThread();
    image_ = std::move(image);
    layer()->setContents(image_ ? image_->CGImage() : nullptr);
    invalidateIntrinsicContentSize();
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
