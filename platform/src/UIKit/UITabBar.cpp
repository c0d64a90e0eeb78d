#include "UIKit/UITabBar.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"

constexpr double tabBarHeight = 140;

void UITabBar::setBarTintColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    barTintColor_ = std::move(color);
}

CGSize UITabBar::intrinsicContentSize() const
{
    return {UIViewNoIntrinsicMetric, tabBarHeight};
}

static const ObjCPropertyTable<UITabBar>& tabBarProperties()
{
    static const ObjCPropertyTable<UITabBar> table {
        {"barTintColor",
            [](const UITabBar& bar) {
                return ObjCValue::object(bar.barTintColor());
            }},
    };
    return table;
}

std::optional<ObjCValue> UITabBar::readDeclaredKey(std::string_view key) const
{
    if (auto value = tabBarProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UITabBar::declaresSelector(std::string_view selector) const
{
    return tabBarProperties().declares(selector) || UIView::declaresSelector(selector);
}
