/*
 * Keeps a control's enabled, selected and highlighted flags and derives the state mask from them
 * and the focus on demand, so no stored mask has to be kept in step. Key reads and selector checks
 * try the control's own property table first and then UIView.
 */
#include "UIKit/UIControl.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"

void UIControl::setEnabled(bool enabled)
{
    assertMainThread();
    enabled_ = enabled;
}

void UIControl::setSelected(bool selected)
{
    assertMainThread();
    selected_ = selected;
}

void UIControl::setHighlighted(bool highlighted)
{
    assertMainThread();
    highlighted_ = highlighted;
}

UIControlState UIControl::state() const
{
    // The bits combine: a highlighted control that is also disabled reports both.
    UIControlState state = UIControlStateNormal;
    if (highlighted_)
        state |= UIControlStateHighlighted;
    if (!enabled_)
        state |= UIControlStateDisabled;
    if (selected_)
        state |= UIControlStateSelected;
    if (isFocused())
        state |= UIControlStateFocused;
    return state;
}

bool UIControl::canBecomeFocused() const
{
    // Asked afresh each time; setEnabled() only stores the flag and does not itself move focus
    // away.
    return enabled_;
}

static const ObjCPropertyTable<UIControl>& controlProperties()
{
    static const ObjCPropertyTable<UIControl> table {
        {"isEnabled",
            [](const UIControl& control) {
                return ObjCValue::boolean(control.isEnabled());
            }},
        {"state",
            [](const UIControl& control) {
                return ObjCValue::unsignedInteger(control.state());
            }},
    };
    return table;
}

std::optional<ObjCValue> UIControl::readDeclaredKey(std::string_view key) const
{
    if (auto value = controlProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UIControl::declaresSelector(std::string_view selector) const
{
    return controlProperties().declares(selector) || UIView::declaresSelector(selector);
}
