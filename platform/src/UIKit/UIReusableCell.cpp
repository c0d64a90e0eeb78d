#include "UIKit/UIReusableCell.h"

#include "FillingSubview.h"

#include "Foundation/NSThread.h"

#include <utility>

UIReusableCell::UIReusableCell(
    std::optional<std::string> reuseIdentifier, std::shared_ptr<UIView> contentView)
    : reuseIdentifier_(std::move(reuseIdentifier))
    , contentView_(std::move(contentView))
{
}

const std::shared_ptr<UIView>& UIReusableCell::contentView()
{
    assertMainThread();
    attachFillingSubview(*this, contentView_, 0);
    return contentView_;
}

void UIReusableCell::prepareForReuse()
{
}

bool UIReusableCell::canBecomeFocused() const
{
    return true;
}

void UIReusableCell::layoutSubviews()
{
    UIView::layoutSubviews();
    fillWithSubview(*this, contentView_, 0);
}
