/*
 * Shows the page of one fixed film. loadView supplies a DetailsView, viewDidLoad fills it with
 * subviews and hands it weak references to them, and its layoutSubviews places each one from the
 * constants below.
 */
#include "scene/DetailsViewController.h"

#include "scene/DemoButton.h"
#include "scene/DemoStyle.h"
#include "scene/PosterArtLibrary.h"
#include "scene/TVDemoIdentifiers.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIButton.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UITextView.h>

namespace tvdemo {

namespace {

constexpr const char* synopsisText
    = "Far in the north, where the winter night lasts for months, a young radio operator picks up a "
      "signal that should not exist. As the lights dance over the frozen bay, she follows it across the "
      "ice to an abandoned weather station, and to a story her family has kept silent for forty years. "
      "With the last supply plane gone and a storm closing in, she has one week to learn who is calling, "
      "and why the voice on the other end knows her name. A quiet, luminous drama about distance, "
      "memory and the people who keep the lights on for us.";
constexpr CGSize artSize {760, 428};
// Also the margin to the right of the art.
constexpr double left = 110;
constexpr double columnWidth = 880;
constexpr CGSize buttonSize {300, 80};

// The text column on the left, the art on the right.
class DetailsView final : public UIView {
public:
    // Weak because the view already owns these as subviews. Until viewDidLoad sets them, or once
    // one is gone, lock gives null and layout skips that piece.
    std::weak_ptr<UIView> art;
    std::weak_ptr<UIView> title;
    std::weak_ptr<UIView> facts;
    std::weak_ptr<UITextView> synopsis;
    std::weak_ptr<UIView> buttons;

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        // The column ends at x 990 whatever the width, while the art is placed from the right
        // edge: 1920 wide, it starts at 1920 - 110 - 760 = 1050. A width of at least 1860 keeps
        // the two apart.
        const CGRect area = bounds();
        if (auto view = art.lock())
            view->setFrame({{area.size.width - left - artSize.width, 150}, artSize});
        if (auto view = title.lock())
            view->setFrame({{left, 150}, {columnWidth, 90}});
        if (auto view = facts.lock())
            view->setFrame({{left, 250}, {columnWidth, 44}});
        if (auto view = synopsis.lock())
            view->setFrame({{left, 330}, {columnWidth, 390}});
        // The stack gives its own size, so another button or spacing needs no change here.
        if (auto view = buttons.lock())
            view->setFrame({{left, 760}, view->intrinsicContentSize()});
    }
};

} // namespace

DetailsViewController::DetailsViewController()
{
    setTitle("Details");
}

void DetailsViewController::loadView()
{
    // Must stay a DetailsView: viewDidLoad casts the view to that type without a check.
    setView(std::make_shared<DetailsView>());
}

void DetailsViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(backgroundColor());

    // The same constant sizes the image view in layoutSubviews, so a change to it reaches both.
    PosterArtLibrary library(artSize);
    auto art = std::make_shared<UIImageView>(library.artForPoster(0));
    art->layer()->setCornerRadius(20);
    // The corner radius alone would not clip the image; masking does.
    art->layer()->setMasksToBounds(true);

    auto title = std::make_shared<UILabel>();
    title->setText("Northern Lights");
    title->setFont(UIFont::boldSystemFontOfSize(64));
    title->setTextColor(textColor());
    title->setAccessibilityIdentifier(identifiers::detailsTitle);
    auto facts = std::make_shared<UILabel>();
    facts->setText("2026 \u00B7 Drama \u00B7 1 h 52 min \u00B7 4K");
    facts->setFont(UIFont::systemFontOfSize(28));
    facts->setTextColor(secondaryTextColor());

    synopsis_ = std::make_shared<UITextView>();
    synopsis_->setText(synopsisText);
    synopsis_->setFont(UIFont::systemFontOfSize(28));
    synopsis_->setTextColor(textColor());
    synopsis_->setAccessibilityIdentifier(identifiers::detailsSynopsis);

    auto buttons = std::make_shared<UIStackView>();
    buttons->setAxis(UILayoutConstraintAxis::horizontal);
    buttons->setSpacing(30);
    watchButton_ = makeDemoButton("Watch Now", identifiers::detailsWatch, buttonSize, /*focused=*/true);
    buttons->addArrangedSubview(watchButton_);
    buttons->addArrangedSubview(
        makeDemoButton("More Like This", identifiers::detailsMoreLikeThis, buttonSize, /*focused=*/false));

    // Adding them gives the view ownership, which keeps the pieces held only by locals here alive
    // after this method returns.
    for (const auto& subview :
        std::initializer_list<std::shared_ptr<UIView>> {art, title, facts, synopsis_, buttons})
        view()->addSubview(subview);
    // The static cast relies on loadView's choice of view. The references set here are what
    // layoutSubviews reads, so a new piece needs a member, an assignment here and a frame there.
    auto details = std::static_pointer_cast<DetailsView>(view());
    details->art = art;
    details->title = title;
    details->facts = facts;
    details->synopsis = synopsis_;
    details->buttons = buttons;
}

} // namespace tvdemo
