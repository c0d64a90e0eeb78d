#include "UIKit/UICollectionViewCell.h"

#include "FillingSubview.h"

#include "Foundation/NSThread.h"

UICollectionViewCell::UICollectionViewCell(std::optional<std::string> reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier))
    , contentView_(std::make_shared<UIView>())
{
}

const std::shared_ptr<UIView>& UICollectionViewCell::contentView()
{
    assertMainThread();
    attachFillingSubview(*this, contentView_, 0);
    return contentView_;
}

void UICollectionViewCell::prepareForReuse()
{
}

bool UICollectionViewCell::canBecomeFocused() const
{
    return true;
}

void UICollectionViewCell::layoutSubviews()
{
    UIView::layoutSubviews();
    fillWithSubview(*this, contentView_, 0);
}
