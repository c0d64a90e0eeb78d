#include "UIKit/UINavigationBar.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"
#include "UIKit/UIColor.h"

constexpr double navigationBarHeight = 145;

void UINavigationBar::setBarTintColor(std::shared_ptr<UIColor> color)
{
    assertMainThread();
    barTintColor_ = std::move(color);
}

CGSize UINavigationBar::intrinsicContentSize() const
{
    return {UIViewNoIntrinsicMetric, navigationBarHeight};
}

static const ObjCPropertyTable<UINavigationBar>& navigationBarProperties()
{
    static const ObjCPropertyTable<UINavigationBar> table {
        {"barTintColor",
            [](const UINavigationBar& bar) {
                return ObjCValue::object(bar.barTintColor());
            }},
    };
    return table;
}

std::optional<ObjCValue> UINavigationBar::readDeclaredKey(std::string_view key) const
{
    if (auto value = navigationBarProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool UINavigationBar::declaresSelector(std::string_view selector) const
{
    return navigationBarProperties().declares(selector) || UIView::declaresSelector(selector);
}
