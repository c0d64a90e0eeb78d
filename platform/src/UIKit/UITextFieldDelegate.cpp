/*
 * Default delegate answers: clearing and changing text are allowed, the end of editing is ignored.
 */
#include "UIKit/UITextFieldDelegate.h"

bool UITextFieldDelegate::textFieldShouldClear(UITextField&)
{
    return true;
}

bool UITextFieldDelegate::textField(UITextField&, NSRange, const std::string&)
{
    return true;
}

void UITextFieldDelegate::textFieldDidEndEditing(UITextField&)
{
}
