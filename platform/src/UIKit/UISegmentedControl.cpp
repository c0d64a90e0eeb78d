#include "UIKit/UISegmentedControl.h"

#include "Foundation/NSThread.h"
#include "ObjC/ObjCPropertyTable.h"

#include <algorithm>

UISegmentedControl::UISegmentedControl(std::vector<std::string> titles)
    : titles_(std::move(titles))
{
}

void UISegmentedControl::insertSegmentWithTitle(std::string title, std::size_t index)
{
    assertMainThread();
    index = std::min(index, titles_.size());
    titles_.insert(titles_.begin() + static_cast<std::ptrdiff_t>(index), std::move(title));
    if (selectedSegmentIndex_ != noSegment && static_cast<std::size_t>(selectedSegmentIndex_) >= index)
        ++selectedSegmentIndex_;
}

void UISegmentedControl::removeAllSegments()
{
    assertMainThread();
    titles_.clear();
    selectedSegmentIndex_ = noSegment;
}

std::optional<std::string> UISegmentedControl::titleForSegmentAtIndex(std::size_t index) const
{
    if (index >= titles_.size())
        return std::nullopt;
    return titles_[index];
}

void UISegmentedControl::setSelectedSegmentIndex(int index)
{
    assertMainThread();
    selectedSegmentIndex_ = index >= 0 && index < numberOfSegments() ? index : noSegment;
}

static const ObjCPropertyTable<UISegmentedControl>& segmentedControlProperties()
{
    static const ObjCPropertyTable<UISegmentedControl> table {
        {"numberOfSegments",
            [](const UISegmentedControl& control) {
                return ObjCValue::signedInteger(control.numberOfSegments());
            }},
    };
    return table;
}

std::optional<ObjCValue> UISegmentedControl::readDeclaredKey(std::string_view key) const
{
    if (auto value = segmentedControlProperties().read(*this, key))
        return value;
    return UIControl::readDeclaredKey(key);
}

bool UISegmentedControl::declaresSelector(std::string_view selector) const
{
    return segmentedControlProperties().declares(selector) || UIControl::declaresSelector(selector);
}
