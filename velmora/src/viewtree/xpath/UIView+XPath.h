#pragma once

#include <memory>
#include <string>
#include <vector>

class UIView;

namespace velmora {

class XPathSelector;

// The predicates a view offers for its XPath step, in order: "@tagInt = N" for a tag of 1 or
// more; a text field's "@keyboard = N"; a table or collection cell's attribute tests. Any thread:
// read on the main thread.
std::vector<std::string> attributes(UIView& view);

// view's XPath selector below its parent's. A view with an accessibility identifier restarts the
// path from anywhere (below the nearest cell step, when there is one); a view with predicates is
// anchored two steps up; any other view takes its position among siblings of exactly its class.
// A cell prefers its predicates, identifier included; a window under the empty selector is
// "/UIWindow". Any thread: read on the main thread.
std::shared_ptr<XPathSelector> generateCleverXPathWithParent(UIView& view, const XPathSelector& parent);

} // namespace velmora
