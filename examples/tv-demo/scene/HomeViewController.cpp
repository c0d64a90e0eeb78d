#include "scene/HomeViewController.h"

#include "scene/DemoStyle.h"
#include "scene/PosterArt.h"
#include "scene/PosterCell.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/NSLayoutAnchor.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <array>
#include <string>

namespace tvdemo {

namespace {

constexpr std::array<const char*, 10> posterTitles {"Northern Lights", "The Long Coast", "Night Shift",
    "Green Valley", "Rose City", "Iron Road", "Summer Tide", "Blue Hour", "Quiet Harbour", "Last Train"};
constexpr CGSize posterSize {248, 372};
constexpr double sideMargin = 90;
constexpr double buttonColumnWidth = 320;
constexpr double buttonHeight = 80;
// The bars lie over the top of the content, as on the platform.
constexpr double contentTop = 190;

// Lays the grid out on the left and the buttons on the right of whatever size it gets.
class HomeView final : public UIView {
public:
    std::weak_ptr<UIView> grid;
    std::weak_ptr<UIView> buttonColumn;

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        const CGRect area = bounds();
        const double top = contentTop;
        if (auto posters = grid.lock()) {
            posters->setFrame({{sideMargin, top},
                {area.size.width - 3 * sideMargin - buttonColumnWidth, area.size.height - top - 40}});
        }
        if (auto column = buttonColumn.lock()) {
            column->setFrame({{area.size.width - sideMargin - buttonColumnWidth, top},
                {buttonColumnWidth, 3 * buttonHeight + 48}});
        }
    }
};

std::shared_ptr<UIButton> makeButton(const std::string& title, bool focused)
{
    auto button = std::make_shared<UIButton>(CGRect {{0, 0}, {buttonColumnWidth, buttonHeight}});
    button->heightAnchor().constraintEqualToConstant(buttonHeight)->setActive(true);
    button->setTitle(title);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(30, UIFontWeightMedium));
    button->titleLabel()->setTextColor(focused ? backgroundColor() : textColor());
    button->setBackgroundColor(focused ? textColor() : barColor());
    button->layer()->setCornerRadius(14);
    button->setFocused(focused);
    return button;
}

} // namespace

HomeViewController::HomeViewController()
{
    setTitle("Home");
}

void HomeViewController::loadView()
{
    setView(std::make_shared<HomeView>());
}

void HomeViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(backgroundColor());

    posters_ = std::make_shared<UICollectionView>();
    posters_->setItemSize({posterSize.width, posterSize.height + 50});
    posters_->setItemSpacing(36);
    posters_->registerCell(
        PosterCell::reuseIdentifier, [](const std::string&) -> std::shared_ptr<UICollectionViewCell> {
            auto cell = std::make_shared<PosterCell>();
            cell->build();
            return cell;
        });
    for (int item = 0; item < static_cast<int>(posterTitles.size()); ++item) {
        const NSIndexPath indexPath = NSIndexPath::indexPathForItem(item, 0);
        auto cell = std::dynamic_pointer_cast<PosterCell>(
            posters_->dequeueReusableCellWithReuseIdentifier(PosterCell::reuseIdentifier, indexPath));
        if (!cell)
            continue;
        cell->show(makePosterArt(item, posterSize), posterTitles[static_cast<std::size_t>(item)]);
        posters_->addCell(cell, indexPath);
    }

    buttons_ = std::make_shared<UIStackView>();
    buttons_->setAxis(UILayoutConstraintAxis::vertical);
    buttons_->setSpacing(24);
    buttons_->setAlignment(UIStackViewAlignment::fill);
    buttons_->addArrangedSubview(makeButton("Play", /*focused=*/true));
    buttons_->addArrangedSubview(makeButton("Trailer", /*focused=*/false));
    buttons_->addArrangedSubview(makeButton("Add to My List", /*focused=*/false));

    view()->addSubview(posters_);
    view()->addSubview(buttons_);
    auto home = std::static_pointer_cast<HomeView>(view());
    home->grid = posters_;
    home->buttonColumn = buttons_;
}

} // namespace tvdemo
