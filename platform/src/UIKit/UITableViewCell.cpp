#include "UIKit/UITableViewCell.h"

#include "FillingSubview.h"
#include "UITableViewCellContentView.h"

#include "Foundation/NSThread.h"

UITableViewCell::UITableViewCell(std::optional<std::string> reuseIdentifier)
    : reuseIdentifier_(std::move(reuseIdentifier))
    , contentView_(std::make_shared<UITableViewCellContentView>())
{
}

const std::shared_ptr<UIView>& UITableViewCell::contentView()
{
    assertMainThread();
    attachFillingSubview(*this, contentView_, 0);
    return contentView_;
}

void UITableViewCell::prepareForReuse()
{
}

bool UITableViewCell::canBecomeFocused() const
{
    return true;
}

void UITableViewCell::layoutSubviews()
{
    UIView::layoutSubviews();
    fillWithSubview(*this, contentView_, 0);
}
