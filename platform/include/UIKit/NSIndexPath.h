#pragma once

#include <compare>
#include <cstdint>

/// The place of a row in a table view, or of an item in a collection view: a section and a
/// row (or item) within it. A value type, ordered section first.
class NSIndexPath final {
public:
    static NSIndexPath indexPathForRow(std::int64_t row, std::int64_t section) { return {section, row}; }
    static NSIndexPath indexPathForItem(std::int64_t item, std::int64_t section) { return {section, item}; }

    std::int64_t section() const { return section_; }
    std::int64_t row() const { return item_; }
    /// The same number as row().
    std::int64_t item() const { return item_; }

    friend auto operator<=>(const NSIndexPath&, const NSIndexPath&) = default;

private:
    NSIndexPath(std::int64_t section, std::int64_t item)
        : section_(section)
        , item_(item)
    {
    }

    std::int64_t section_;
    std::int64_t item_;
};
