#pragma once

#include "core/presenter/ReflectedViewInfo.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/UIView+Lookup.h"

#include "support/ViewTreeReading.h"

#include <UIKit/UIView.h>

#include <cstdint>
#include <optional>

/// For agent tests: what the view hooks hand the overlay about view, its frame in its window.
/// Main thread only.
inline velmora::ReflectedViewInfo reflectedViewInfoOf(
    UIView& view, std::optional<std::int64_t> order = std::nullopt)
{
    return {windowFrame(view), velmora::velmoraIdentifier(view), velmora::ancestorIds(view), order};
}
