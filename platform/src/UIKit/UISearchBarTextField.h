#pragma once

#include "UIKit/UITextField.h"

// The text field inside a search bar, under the platform's class name.
class UISearchBarTextField final : public UITextField {
public:
    using UITextField::UITextField;
};
