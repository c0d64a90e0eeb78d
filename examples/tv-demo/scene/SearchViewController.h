#pragma once

#include <UIKit/UISearchBarDelegateObject.h>
#include <UIKit/UITextFieldDelegateObject.h>
#include <UIKit/UIViewController.h>

#include <memory>
#include <string>
#include <vector>

class UILabel;
class UISearchBar;
class UITextField;

namespace tvdemo {

// The Search tab: a search bar over the catalogue and a text field for a promotion code, with
// the controller as the delegate of both. It shows what was searched for.
class SearchViewController final : public UISearchBarDelegateObject<SearchViewController,
                                       UITextFieldDelegateObject<SearchViewController, UIViewController>> {
public:
    SearchViewController();
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UISearchBar>& searchBar() const { return searchBar_; }
    const std::shared_ptr<UITextField>& codeField() const { return codeField_; }
    // The texts the search bar reported, in order.
    const std::vector<std::string>& searches() const { return searches_; }

    // The search bar's delegate.
    void searchBarTextDidChange(UISearchBar& searchBar, const std::string& searchText) override;
    // The code field's delegate: a code has digits and capitals only.
    bool textField(UITextField& textField, NSRange range, const std::string& replacementString) override;

private:
    std::shared_ptr<UISearchBar> searchBar_;
    std::shared_ptr<UITextField> codeField_;
    std::shared_ptr<UILabel> results_;
    std::vector<std::string> searches_;
};

} // namespace tvdemo
