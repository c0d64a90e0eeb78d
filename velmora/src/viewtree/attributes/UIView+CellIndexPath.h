#pragma once

#include <UIKit/NSIndexPath.h>

#include <optional>
#include <string>

class UIView;

namespace velmora {

// The index path of a table or collection cell in the nearest table view (for a table cell) or
// collection view (for a collection cell) up its superview chain; none for any other view, or
// when there is no such view or it does not know the cell. Any thread: read on the main thread.
std::optional<NSIndexPath> cellIndexPath(UIView& cell);

// "{" row ";" section "}" in decimal: row 3 of section 0 is "{3;0}". Any thread.
std::string indexPathText(const NSIndexPath& indexPath);

} // namespace velmora
