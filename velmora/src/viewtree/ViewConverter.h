#pragma once

#include "core/commands/NotFound.h"
#include "core/logging/Loggable.h"

#include <QuartzCore/CGPoint.h>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// Selects elements of the view tree and keeps the last selection between requests, so that
// stepping under or upper starts from it. Used by one command at a time, on the serial queue.
// FIXME: only the selection state exists so far; the tree building and selecting operations are
// not built yet, and no command reaches them.
class ViewConverter final : public Loggable {
public:
    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    // The element identifier of the last element a selection found.
    std::optional<std::string> selectedElementId;
    // The stacking position under the anchor point; NotFound means not set.
    std::int64_t zAxisOffset = NotFound;
    // The centre of the last found element's frame, in window coordinates.
    CGPoint anchorSelectionPoint;
};

} // namespace velmora
