/*
 * Shows one poster as an image with a caption under it. build() creates the two subviews, show()
 * fills them and asks for layout, and layoutSubviews() divides the content view between them.
 */
#include "scene/PosterCell.h"

#include "scene/DemoStyle.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

namespace tvdemo {

// The caption's share of the cell's height.
constexpr double titleHeight = 44;

PosterCell::PosterCell()
    : UICollectionViewCell(std::string(reuseIdentifier))
{
}

void PosterCell::build()
{
    artView_ = std::make_shared<UIImageView>(nullptr);
    artView_->setAdjustsImageWhenAncestorFocused(true);
    artView_->layer()->setCornerRadius(12);
    artView_->layer()->setMasksToBounds(true);
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setFont(UIFont::systemFontOfSize(21));
    titleLabel_->setTextColor(textColor());
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    contentView()->addSubview(artView_);
    contentView()->addSubview(titleLabel_);
}

// Needs build() to have run, since it uses both subviews unchecked.
void PosterCell::show(std::shared_ptr<UIImage> art, std::string title)
{
    artView_->setImage(std::move(art));
    titleLabel_->setText(std::move(title));
    setNeedsLayout();
}

void PosterCell::layoutSubviews()
{
    UICollectionViewCell::layoutSubviews();
    const CGRect bounds = contentView()->bounds();
    // The checks allow a layout pass before build(). In a cell 329 high the art gets 285, and the
    // caption starts at 291 and is 38 high, which leaves a gap of 6.
    if (artView_)
        artView_->setFrame({{0, 0}, {bounds.size.width, bounds.size.height - titleHeight}});
    if (titleLabel_)
        titleLabel_->setFrame(
            {{0, bounds.size.height - titleHeight + 6}, {bounds.size.width, titleHeight - 6}});
}

} // namespace tvdemo
