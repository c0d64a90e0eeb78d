#include "UIKit/UIButton.h"

#include "FillingSubview.h"

#include "Foundation/NSThread.h"
#include "UIKit/UILabel.h"

#include <limits>

// The title goes above whatever else the button holds.
constexpr std::size_t topmost = std::numeric_limits<std::size_t>::max();

UIButton::UIButton()
    : UIButton(CGRectZero)
{
}

UIButton::UIButton(const CGRect& frame)
    : UIControl(frame)
    , titleLabel_(std::make_shared<UILabel>())
{
    titleLabel_->setTextAlignment(NSTextAlignment::center);
}

const std::optional<std::string>& UIButton::currentTitle() const
{
    return titleLabel_->text();
}

void UIButton::setTitle(std::optional<std::string> title)
{
    assertMainThread();
    titleLabel_->setText(std::move(title));
    if (titleLabel_->text())
        attachFillingSubview(*this, titleLabel_, topmost);
    invalidateIntrinsicContentSize();
}

CGSize UIButton::intrinsicContentSize() const
{
    if (!titleLabel_->text())
        return UIView::intrinsicContentSize();
    return titleLabel_->intrinsicContentSize();
}

void UIButton::layoutSubviews()
{
    UIControl::layoutSubviews();
    // An untitled button has no label in its subviews; once it has joined, it stays.
    if (titleLabel_->text() || titleLabel_->superview().get() == this)
        fillWithSubview(*this, titleLabel_, topmost);
}
