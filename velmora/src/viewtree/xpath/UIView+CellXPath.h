#pragma once

#include <UIKit/NSIndexPath.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIView;

namespace velmora {

class XPathSelector;

// The test that finds a view by its accessibility identifier. The "accessibilityIdentifier"
// attribute holds the encoded text, so the test compares that; it holds no quote, and a plain
// identifier stays as it is. Any thread.
std::string accessibilityIdentifierTest(std::string_view identifier);

// The attribute tests of a table or collection cell, each when the cell has it: its accessibility
// identifier, its index path (from the cell's index-path lookup) and its reuse identifier (not
// encoded in the XML, so written as a literal that reads as itself). Any thread: read on the main
// thread.
std::vector<std::string> cellAttributeTests(UIView& cell, const std::optional<NSIndexPath>& indexPath);

// The predicate step of view: its type name followed by predicates (a predicate block in
// brackets), anchored to parent's last two components ("//*" in front when parent has more than
// two). Any thread.
std::shared_ptr<XPathSelector> cellXPath(
    UIView& view, std::string_view predicates, const XPathSelector& parent);

} // namespace velmora
