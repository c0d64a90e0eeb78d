/*
 * Stores a bar's tint, gives it a natural height but no natural width, and lets the tint be read
 * by its key. Key and selector lookups try the bar's own property table first, then fall back to
 * UIView.
 */
#include "UIKit/UIBar.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"

void UIBar::setBarTintColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    barTintColor_ = std::move(color);
}

CGSize UIBar::intrinsicContentSize() const
{
    return {UIViewNoIntrinsicMetric, barHeight()};
}

static const ObjCPropertyTable<UIBar>& barProperties()
{
    // Built on the first call and shared by all bars.
    static const ObjCPropertyTable<UIBar> table {
        {"barTintColor",
            [](const UIBar& bar) {
                return ObjCValue::object(bar.barTintColor());
            }},
    };
    return table;
}

std::optional<ObjCValue> UIBar::readDeclaredKey(std::string_view key) const
{
    if (auto value = barProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UIBar::declaresSelector(std::string_view selector) const
{
    return barProperties().declares(selector) || UIView::declaresSelector(selector);
}
