#include "support/RCTTextView.h"

#include <ObjC/ObjCPropertyTable.h>
#include <UIKit/NSTextStorage.h>

static const ObjCPropertyTable<RCTTextView>& textViewProperties()
{
    static const ObjCPropertyTable<RCTTextView> table {
        {"_textStorage",
            [](const RCTTextView& view) {
                return ObjCValue::object(view.textStorage());
            }},
    };
    return table;
}

std::optional<ObjCValue> RCTTextView::readDeclaredKey(std::string_view key) const
{
    if (auto value = textViewProperties().read(*this, key))
        return value;
    return UIView::readDeclaredKey(key);
}

bool RCTTextView::declaresSelector(std::string_view selector) const
{
    return textViewProperties().declares(selector) || UIView::declaresSelector(selector);
}
