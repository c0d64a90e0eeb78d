#pragma once

#include <QuartzCore/CGRect.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace velmora {

// One app view that an overlay frame mirrors.
struct ReflectedViewInfo {
    // In window coordinates; the zero rectangle when there is no view.
    CGRect frame;
    // The view's element identifier.
    std::optional<std::string> identifier;
    // The element identifiers of its ancestors, so that the frame goes when one of them leaves.
    std::set<std::string> parentIds;
    // The number shown in a suggestion frame; none for selections and previews.
    std::optional<std::int64_t> orderId;

    friend bool operator==(const ReflectedViewInfo&, const ReflectedViewInfo&) = default;
};

} // namespace velmora
