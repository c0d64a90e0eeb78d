/*
 * Runs the Search tab: a search bar, a code field and a label that repeats the search text.
 * viewDidLoad() builds the three, gives the view weak pointers for its layout and makes the
 * controller the delegate of both inputs. Changes to the text queue at most one update of the
 * label at a time on the main queue, while the end of editing updates it at once and records the
 * text. The flag isShowingResultsSoon_ ties the two paths together.
 */
#include "scene/SearchViewController.h"

#include "scene/DemoStyle.h"
#include "scene/TVDemoIdentifiers.h"

#include <Dispatch/Dispatch.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UITextField.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace tvdemo {

namespace {

// Places the bar, the field and the results across whatever width it gets.
class SearchView final : public UIView {
public:
    std::weak_ptr<UISearchBar> bar;
    std::weak_ptr<UITextField> field;
    std::weak_ptr<UIView> results;

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        const double width = bounds().size.width;
        // Leaves at least 90 on either side and stops growing at 1100. A width of 1920 gives a
        // column of 1100 starting at 410; a width of 1000 gives 820 starting at 90.
        const double columnWidth = std::min(1100.0, width - 180);
        const double left = (width - columnWidth) / 2;
        if (auto view = bar.lock())
            view->setFrame({{left, 230}, {columnWidth, 90}});
        if (auto view = field.lock())
            view->setFrame({{left, 360}, {columnWidth * 0.5, 80}});
        if (auto view = results.lock())
            view->setFrame({{left, 490}, {columnWidth, 60}});
    }
};

} // namespace

SearchViewController::SearchViewController()
{
    setTitle("Search");
}

void SearchViewController::loadView()
{
    setView(std::make_shared<SearchView>());
}

void SearchViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(backgroundColor());

    searchBar_ = std::make_shared<UISearchBar>();
    searchBar_->setPlaceholder("Movies, shows and people");
    searchBar_->setBarTintColor(barColor());
    searchBar_->setBackgroundColor(barColor());
    searchBar_->layer()->setCornerRadius(16);
    searchBar_->setAccessibilityIdentifier(identifiers::searchBar);
    searchBar_->searchTextField()->setFont(UIFont::systemFontOfSize(30));
    searchBar_->searchTextField()->setTextColor(textColor());
    codeField_ = std::make_shared<UITextField>();
    codeField_->setPlaceholder("Promotion code");
    codeField_->setBorderStyle(UITextBorderStyle::roundedRect);
    codeField_->setBackgroundColor(barColor());
    codeField_->layer()->setCornerRadius(12);
    codeField_->setAccessibilityIdentifier(identifiers::searchCode);
    codeField_->setFont(UIFont::systemFontOfSize(30));
    codeField_->setTextColor(textColor());
    results_ = std::make_shared<UILabel>();
    results_->setFont(UIFont::systemFontOfSize(28));
    results_->setTextColor(secondaryTextColor());
    results_->setText("Type to search the catalogue");
    results_->setAccessibilityIdentifier(identifiers::searchResults);

    view()->addSubview(searchBar_);
    view()->addSubview(codeField_);
    view()->addSubview(results_);
    // An unchecked cast that relies on loadView() having installed a SearchView.
    auto search = std::static_pointer_cast<SearchView>(view());
    search->bar = searchBar_;
    search->field = codeField_;
    search->results = results_;

    // shared_from_this() works only while a shared_ptr owns the controller, so it cannot live on
    // the stack or have this done in its constructor.
    const auto self = std::static_pointer_cast<SearchViewController>(shared_from_this());
    searchBar_->setDelegate(self);
    codeField_->setDelegate(self);
}

void SearchViewController::searchBarTextDidChange(UISearchBar&, const std::string&)
{
    // Sets the flag and reads its old value in one step. If it was set already, a block is waiting
    // and will pick up the newest text, because showResults() reads the bar and not the argument.
    if (std::exchange(isShowingResultsSoon_, true))
        return;
    // The block holds the controller weakly, so a waiting update does not keep it alive. It checks
    // the flag again because the end of editing may have shown the results and cleared it in the
    // meantime.
    dispatch_async(dispatch_get_main_queue(),
        [weakSelf = std::weak_ptr(std::static_pointer_cast<SearchViewController>(shared_from_this()))] {
            if (const auto self = weakSelf.lock(); self && self->isShowingResultsSoon_)
                self->showResults();
        });
}

void SearchViewController::searchBarTextDidEndEditing(UISearchBar& searchBar)
{
    showResults();
    // Empty and repeated texts are recorded too. The sixth entry pushes out the first, so the list
    // never stays longer than rememberedSearches.
    searches_.push_back(searchBar.text());
    if (searches_.size() > rememberedSearches)
        searches_.pop_front();
}

void SearchViewController::showResults()
{
    // Cleared here for both callers: a block still waiting then does nothing, and the next change
    // can queue a new one.
    isShowingResultsSoon_ = false;
    const std::string& text = searchBar_->text();
    results_->setText(text.empty() ? "Type to search the catalogue" : "Results for \u201C" + text + "\u201D");
}

// Checks only the text being put in: "AB12" passes, while "Ab12" is refused as a whole for its one
// small letter. A deletion, whose replacement is empty, passes because all_of() is true for an
// empty range.
bool SearchViewController::textField(UITextField&, NSRange, const std::string& replacementString)
{
    return std::all_of(replacementString.begin(), replacementString.end(),
        [](unsigned char c) { return std::isdigit(c) || std::isupper(c); });
}

} // namespace tvdemo
