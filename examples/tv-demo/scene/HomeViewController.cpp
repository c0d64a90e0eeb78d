/*
 * Builds the Home tab in code and lays it out for whatever size its view gets. loadView() installs
 * a private HomeView, and viewDidLoad() then runs the three make methods, which create the
 * subviews, keep them in members and add them to the view. Only after that does it hand weak
 * pointers to the HomeView, whose layoutSubviews() places what they point to. Sizes and margins
 * come from the constants at the top, which the make methods and the layout share, so a change to
 * one of them moves both.
 */
#include "scene/HomeViewController.h"

#include "scene/ControlPainting.h"
#include "scene/DemoButton.h"
#include "scene/DemoStyle.h"
#include "scene/PosterArtLibrary.h"
#include "scene/PosterCell.h"
#include "scene/TVDemoIdentifiers.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/NSIndexPath.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIPageControl.h>
#include <UIKit/UIStackView.h>

#include <array>

namespace tvdemo {

namespace {

constexpr std::array<const char*, 10> posterTitles {"Northern Lights", "The Long Coast", "Night Shift",
    "Green Valley", "Rose City", "Iron Road", "Summer Tide", "Blue Hour", "Quiet Harbour", "Last Train"};
// Three banners of 420 and two gaps of 35 take 1330, which is just the left column's width in a
// view 1920 wide.
constexpr std::size_t featuredCount = 3;
constexpr CGSize featuredSize {420, 236};
constexpr CGSize posterSize {190, 285};
// Has to equal titleHeight in PosterCell.cpp: the cell takes that much off its height for the
// caption, and the art gets the rest.
constexpr double posterTitleHeight = 44;
constexpr double sideMargin = 90;
constexpr double buttonColumnWidth = 320;
constexpr double buttonHeight = 80;
// The bars lie over the top of the content, as on the platform.
constexpr double contentTop = 190;
constexpr double pageControlHeight = 40;
constexpr CGSize newBadgeSize {76, 34};

// The featured row and its page control on top, the grid under them, the buttons on the
// right; for whatever size it gets.
class HomeView final : public UIView {
public:
    // Filled in by viewDidLoad(). They own nothing, and layoutSubviews() skips any that is empty
    // or expired, so a layout pass may come before they are set.
    std::weak_ptr<UIView> featured;
    std::weak_ptr<UIPageControl> featuredPages;
    std::weak_ptr<UIView> grid;
    std::weak_ptr<UIView> buttonColumn;
    std::weak_ptr<UIView> offlineNotice;

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        const CGRect area = bounds();
        // The three margins are the left edge, the gap between the columns and the right edge. A
        // view 1920 wide leaves 1920 - 270 - 320 = 1330.
        const double leftWidth = area.size.width - 3 * sideMargin - buttonColumnWidth;
        if (auto row = featured.lock())
            row->setFrame({{sideMargin, contentTop}, row->intrinsicContentSize()});
        // Counted from the constant and not from the row's frame, so the page control keeps its
        // place even without a row: 190 + 236 + 8 = 434.
        const double pagesTop = contentTop + featuredSize.height + 8;
        if (auto pages = featuredPages.lock()) {
            const CGSize size {leftWidth, pageControlHeight};
            // The dots are painted for one particular size, so they are painted again only when
            // the size changes. The comparison has to come before setFrame(), which would make the
            // two sizes equal.
            if (pages->frame().size != size)
                paintPageDots(*pages, size);
            pages->setFrame({{sideMargin, pagesTop}, size});
        }
        // 434 + 40 + 16 = 490. The grid runs from there to the bottom edge with no margin, 590
        // high in a view 1080 high.
        const double gridTop = pagesTop + pageControlHeight + 16;
        if (auto posters = grid.lock())
            posters->setFrame({{sideMargin, gridTop}, {leftWidth, area.size.height - gridTop}});
        const double columnLeft = area.size.width - sideMargin - buttonColumnWidth;
        // The 48 is two gaps of 24, the spacing makeButtons() gives the stack, so three buttons of
        // 80 fill the 288 exactly. Another button or another spacing needs a new height here.
        if (auto column = buttonColumn.lock())
            column->setFrame({{columnLeft, contentTop}, {buttonColumnWidth, 3 * buttonHeight + 48}});
        // Starts at 520, which is 42 below the column's end at 478. The notice gets its frame
        // while hidden too, so showing it needs no new layout.
        if (auto notice = offlineNotice.lock())
            notice->setFrame({{columnLeft, contentTop + 3 * buttonHeight + 90}, {buttonColumnWidth, 50}});
    }
};

// The size passed on matches the width and the height per button that layoutSubviews() reserves in
// the column.
std::shared_ptr<UIButton> makeButton(const std::string& title, const char* identifier, int tag, bool focused)
{
    auto button = makeDemoButton(title, identifier, {buttonColumnWidth, buttonHeight}, focused);
    button->setTag(tag);
    return button;
}

} // namespace

// Only stores the count; the cells are made in viewDidLoad().
HomeViewController::HomeViewController(std::size_t posterCount)
    : posterCount_(posterCount)
{
    setTitle("Home");
}

// The remainder picks the name and the quotient the round. Index 25 gives name 5, "Iron Road", in
// round 2, so "Iron Road 3"; index 5 is in round 0 and stays without a number.
std::string HomeViewController::posterTitle(std::size_t index)
{
    const std::string title = posterTitles[index % posterTitles.size()];
    const std::size_t round = index / posterTitles.size();
    return round == 0 ? title : title + " " + std::to_string(round + 1);
}

void HomeViewController::loadView()
{
    // viewDidLoad() casts the view back to HomeView without a check, so this has to stay a
    // HomeView.
    setView(std::make_shared<HomeView>());
}

void HomeViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(backgroundColor());
    makeFeaturedRow();
    makePosterGrid();
    makeButtons();

    // Comes after the make methods because the members are null until those have run.
    auto home = std::static_pointer_cast<HomeView>(view());
    home->featured = featured_;
    home->featuredPages = featuredPages_;
    home->grid = posters_;
    home->buttonColumn = buttons_;
    home->offlineNotice = offlineNotice_;
}

void HomeViewController::makeFeaturedRow()
{
    featured_ = std::make_shared<UIStackView>();
    featured_->setAxis(UILayoutConstraintAxis::horizontal);
    featured_->setSpacing(35);
    featured_->setAccessibilityIdentifier(identifiers::homeFeatured);
    // The featured art continues the palettes where the posters' first row starts.
    PosterArtLibrary art(featuredSize);
    // Offset by two, the banners take the art of posters 2, 3 and 4, and so three different
    // palettes out of the six.
    for (std::size_t index = 0; index < featuredCount; ++index) {
        auto banner = std::make_shared<UIImageView>(art.artForPoster(index + 2));
        banner->layer()->setCornerRadius(16);
        // A corner radius alone does not clip a layer's contents; without the mask the image would
        // keep its square corners.
        banner->layer()->setMasksToBounds(true);
        banner->setAdjustsImageWhenAncestorFocused(true);
        featured_->addArrangedSubview(banner);
    }
    featuredPages_ = std::make_shared<UIPageControl>();
    featuredPages_->setNumberOfPages(static_cast<int>(featuredCount));
    featuredPages_->setCurrentPage(0);
    featuredPages_->setAccessibilityIdentifier(identifiers::homeFeaturedPages);
    view()->addSubview(featured_);
    view()->addSubview(featuredPages_);
}

void HomeViewController::makePosterGrid()
{
    posters_ = std::make_shared<UICollectionView>();
    // 285 + 44 = 329 high. The cell takes the 44 off again, so the art is shown at 190 by 285, the
    // size its bitmap is drawn at below.
    posters_->setItemSize({posterSize.width, posterSize.height + posterTitleHeight});
    posters_->setItemSpacing(36);
    posters_->setAccessibilityIdentifier(identifiers::homePosters);
    // Registered before the loop below, which dequeues under the same identifier. The factory
    // calls build() because show() uses the subviews that build() creates.
    posters_->registerCell(
        PosterCell::reuseIdentifier, [](const std::string&) -> std::shared_ptr<UICollectionViewCell> {
            auto cell = std::make_shared<PosterCell>();
            cell->build();
            return cell;
        });
    // Shared by every cell of a palette: thousands of posters hold a handful of bitmaps.
    PosterArtLibrary art(posterSize);
    // Fills the whole grid up front, one cell per poster in section 0; a count of zero leaves it
    // empty. Posters 0, 6 and 12 get the same image, while their titles differ.
    for (std::size_t item = 0; item < posterCount_; ++item) {
        const NSIndexPath indexPath = NSIndexPath::indexPathForItem(static_cast<std::int64_t>(item), 0);
        auto cell = std::dynamic_pointer_cast<PosterCell>(
            posters_->dequeueReusableCellWithReuseIdentifier(PosterCell::reuseIdentifier, indexPath));
        if (cell)
            cell->show(art.artForPoster(item), posterTitle(item));
    }
    view()->addSubview(posters_);
}

void HomeViewController::makeButtons()
{
    buttons_ = std::make_shared<UIStackView>();
    buttons_->setAxis(UILayoutConstraintAxis::vertical);
    buttons_->setSpacing(24);
    buttons_->setAlignment(UIStackViewAlignment::fill);
    buttons_->setAccessibilityIdentifier(identifiers::homeButtons);
    // Only Play is kept in a member, for playButton(). The tags number the buttons 1 to 3 from the
    // top.
    playButton_ = makeButton("Play", identifiers::homePlay, 1, /*focused=*/true);
    buttons_->addArrangedSubview(playButton_);
    buttons_->addArrangedSubview(makeButton("Trailer", identifiers::homeTrailer, 2, /*focused=*/false));
    buttons_->addArrangedSubview(
        makeButton("Add to My List", identifiers::homeAddToList, 3, /*focused=*/false));

    // On the stack's corner, outside its arrangement.
    auto badge = std::make_shared<UILabel>(
        CGRect {{buttonColumnWidth - newBadgeSize.width + 10, -newBadgeSize.height / 2}, newBadgeSize});
    badge->setText("NEW");
    badge->setFont(UIFont::boldSystemFontOfSize(20));
    badge->setTextColor(textColor());
    badge->setTextAlignment(NSTextAlignment::center);
    badge->setBackgroundColor(accentColor());
    // Half the height, 17, rounds the ends into a capsule.
    badge->layer()->setCornerRadius(newBadgeSize.height / 2);
    badge->layer()->setMasksToBounds(true);
    badge->setAccessibilityIdentifier(identifiers::homeNewBadge);
    // addSubview() and not addArrangedSubview(), so that the stack does not give it a slot in the
    // column. Its frame runs from 254 to 330 across and from -17 to 17 down: 10 past the right
    // edge and half above the top.
    buttons_->addSubview(badge);

    // Shown only when the catalogue cannot be reached.
    offlineNotice_ = std::make_shared<UILabel>();
    offlineNotice_->setText("You are offline");
    offlineNotice_->setFont(UIFont::systemFontOfSize(26));
    offlineNotice_->setTextColor(secondaryTextColor());
    offlineNotice_->setTextAlignment(NSTextAlignment::center);
    // Starts hidden; offlineNotice() gives callers the label to show.
    offlineNotice_->setHidden(true);
    offlineNotice_->setAccessibilityIdentifier(identifiers::homeOfflineNotice);

    view()->addSubview(buttons_);
    view()->addSubview(offlineNotice_);
}

} // namespace tvdemo
