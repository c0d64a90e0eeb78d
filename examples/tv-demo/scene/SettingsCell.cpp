/*
 * Shows one setting as a title and a value on a rounded card. build() creates the views, show()
 * sets the texts and the colours for the focus state, and layoutSubviews() splits the card between
 * the two labels.
 */
#include "scene/SettingsCell.h"

#include "scene/DemoStyle.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>

namespace tvdemo {

constexpr double textInset = 36;
// The row's card leaves a gap to the next row.
constexpr double rowGap = 12;

SettingsCell::SettingsCell()
    : UITableViewCell(std::string(reuseIdentifier))
{
}

void SettingsCell::build()
{
    card_ = std::make_shared<UIView>();
    card_->layer()->setCornerRadius(14);
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setFont(UIFont::systemFontOfSize(30, UIFontWeightMedium));
    valueLabel_ = std::make_shared<UILabel>();
    valueLabel_->setFont(UIFont::systemFontOfSize(28));
    valueLabel_->setTextAlignment(NSTextAlignment::right);
    // The card goes in first so that it lies behind the labels.
    contentView()->addSubview(card_);
    contentView()->addSubview(titleLabel_);
    contentView()->addSubview(valueLabel_);
}

// Call after build(). Focus swaps the colours: the card takes the text colour and both labels the
// background colour. Both cases set all three colours, so a cell can be shown again in the other
// state.
void SettingsCell::show(const std::string& title, const std::string& value, bool focused)
{
    titleLabel_->setText(title);
    valueLabel_->setText(value);
    setFocused(focused);
    titleLabel_->setTextColor(focused ? backgroundColor() : textColor());
    valueLabel_->setTextColor(focused ? backgroundColor() : secondaryTextColor());
    card_->setBackgroundColor(focused ? textColor() : barColor());
    setNeedsLayout();
}

void SettingsCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    CGRect card = contentView()->bounds();
    // A row of 96 leaves a card of 84. At a width of 860 the title runs from 36 to 516 and the
    // value from there to 824, so they cannot overlap.
    card.size.height -= rowGap;
    if (card_)
        card_->setFrame(card);
    if (titleLabel_)
        titleLabel_->setFrame({{textInset, 0}, {card.size.width * 0.6 - textInset, card.size.height}});
    if (valueLabel_)
        valueLabel_->setFrame(
            {{card.size.width * 0.6, 0}, {card.size.width * 0.4 - textInset, card.size.height}});
}

} // namespace tvdemo
