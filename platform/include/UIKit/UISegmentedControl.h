#pragma once

#include "UIKit/UIControl.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// A row of segments, each with a title, of which one at most is selected. Main thread only.
class UISegmentedControl : public UIControl {
public:
    /// selectedSegmentIndex() when no segment is selected.
    static constexpr int noSegment = -1;

    using UIControl::UIControl;
    /// Segments with these titles, in order.
    explicit UISegmentedControl(std::vector<std::string> titles);

    int numberOfSegments() const { return static_cast<int>(titles_.size()); }
    /// Before the segment at index (clamped to the number of segments).
    void insertSegmentWithTitle(std::string title, std::size_t index);
    void removeAllSegments();
    /// None past the last segment.
    std::optional<std::string> titleForSegmentAtIndex(std::size_t index) const;
    /// noSegment by default, and after the selected segment is removed.
    int selectedSegmentIndex() const { return selectedSegmentIndex_; }
    /// An index that names no segment selects none.
    void setSelectedSegmentIndex(int index);

protected:
    /// Adds "numberOfSegments" (signed).
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override;
    bool declaresSelector(std::string_view selector) const override;

private:
    std::vector<std::string> titles_;
    int selectedSegmentIndex_ = noSegment;
};
