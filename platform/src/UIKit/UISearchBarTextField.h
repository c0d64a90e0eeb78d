#pragma once

#include "UIKit/UITextField.h"

// The text field inside a search bar, under the platform's class name. Its text starts after
// the room where the platform draws the bar's search icon.
class UISearchBarTextField final : public UITextField {
public:
    explicit UISearchBarTextField(const CGRect& frame)
        : UITextField(frame, searchIconRoom)
    {
    }

private:
    static constexpr double searchIconRoom = 32;
};
