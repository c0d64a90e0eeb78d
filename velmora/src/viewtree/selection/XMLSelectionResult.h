#pragma once

#include "core/JSONObject.h"
#include "viewtree/build/XMLElement.h"
#include "viewtree/selection/XMLAdapterError.h"

#include <QuartzCore/CGRect.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace velmora {

class XMLAdapter;

// The description of one selected element. The default value is the empty result: nothing
// selected, the zero frame, count 0.
struct XMLSelectionResult {
    XMLSelectionResult() = default;
    XMLSelectionResult(const XMLAdapter& node, std::int64_t totalCount, XMLAdapterError errorCode,
        std::set<std::string> parentsIds);

    // The empty result with the given error code.
    static XMLSelectionResult empty(XMLAdapterError errorCode);

    std::optional<JSONObject> elementJSON;
    CGRect elementFrame {};
    std::int64_t totalCount = 0;
    std::optional<std::string> selectedId;
    XMLAdapterError errorCode = XMLAdapterError::noError;
    std::set<std::string> parentsIds;
};

// The frame in window coordinates that an element's "leftAbsolute", "topAbsolute", "width" and
// "height" give, each read as a single-precision number; a missing one is 0.
CGRect elementFrame(const XMLAttributeMap& attributes);

} // namespace velmora
