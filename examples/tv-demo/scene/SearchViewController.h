#pragma once

#include <UIKit/UISearchBarDelegateObject.h>
#include <UIKit/UITextFieldDelegateObject.h>
#include <UIKit/UIViewController.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

class UILabel;
class UISearchBar;
class UITextField;

namespace tvdemo {

// The Search tab: a search bar over the catalogue and a text field for a promotion code, with
// the controller as the delegate of both. It shows what is being searched for and remembers the
// last few searches.
class SearchViewController final : public UISearchBarDelegateObject<SearchViewController,
                                       UITextFieldDelegateObject<SearchViewController, UIViewController>> {
public:
    SearchViewController();
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UISearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<UITextField>& codeField() const { return codeField_; }
    const std::shared_ptr<UILabel>& results() const { return results_; }
    static constexpr std::size_t rememberedSearches = 5;
    // The search bar's text each time its editing ended, oldest first: the last
    // rememberedSearches of them.
    const std::deque<std::string>& searches() const { return searches_; }

    // The search bar's delegate. The results follow the text once a pass of the run loop, not
    // once a character, so that typing a long text costs no more per character as it grows.
    void searchBarTextDidChange(UISearchBar& searchBar, const std::string& searchText) override;
    void searchBarTextDidEndEditing(UISearchBar& searchBar) override;
    // The code field's delegate: a code has digits and capitals only.
    bool textField(UITextField& textField, NSRange range, const std::string& replacementString) override;

private:
    void showResults();

    std::shared_ptr<UISearchBar> searchBar_;
    std::shared_ptr<UITextField> codeField_;
    std::shared_ptr<UILabel> results_;
    bool isShowingResultsSoon_ = false;
    std::deque<std::string> searches_;
};

} // namespace tvdemo
