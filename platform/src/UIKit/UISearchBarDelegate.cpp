#include "UIKit/UISearchBarDelegate.h"

bool UISearchBarDelegate::searchBar(UISearchBar&, NSRange, const std::string&)
{
    return true;
}

void UISearchBarDelegate::searchBarTextDidChange(UISearchBar&, const std::string&)
{
}

void UISearchBarDelegate::searchBarTextDidEndEditing(UISearchBar&)
{
}
