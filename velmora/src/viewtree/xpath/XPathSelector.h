#pragma once

#include "core/RawValue.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// The XPath of one view, built step by step from the window down, with the steps since the last
// anchor. Immutable once made, so it may cross threads.
class XPathSelector {
public:
    // The UIKit containers whose steps a path rebuilt from steps replaces by a descendant step;
    // a component that holds one of these texts anywhere is such a step. Tested in this order.
    enum class Exceptions { container, transition, tableWrapper, cellContent };

    // Runs of three or more "/" outside literals become "//"; each component gets a leading "/"
    // unless it has one.
    XPathSelector(std::string_view path, std::vector<std::string> components);
    virtual ~XPathSelector() = default;

    const std::string& path() const { return path_; }
    const std::vector<std::string>& components() const { return components_; }

    // The components joined.
    std::string visiblePath() const;

    // The last lastComponents components joined, each exception component written as "/"; the
    // path itself when there are fewer components.
    std::string path(std::size_t lastComponents) const;

    static bool isExceptionComponent(std::string_view component);

private:
    std::string path_;
    std::vector<std::string> components_;
};

template <> struct RawValues<XPathSelector::Exceptions> {
    static constexpr std::array<std::pair<XPathSelector::Exceptions, std::string_view>, 4> table {{
        {XPathSelector::Exceptions::container, "UILayoutContainerView"},
        {XPathSelector::Exceptions::transition, "UITransition"},
        {XPathSelector::Exceptions::tableWrapper, "UITableViewWrapperView"},
        {XPathSelector::Exceptions::cellContent, "UITableViewCellContentView"},
    }};
};

} // namespace velmora
