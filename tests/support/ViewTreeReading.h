#pragma once

#include <QuartzCore/CGRect.h>

#include <functional>
#include <memory>

class UIView;

/// For tests that read view trees. Main thread only.

/// Calls visit with view, then with each view below it, in pre-order.
void forEachView(
    const std::shared_ptr<UIView>& view, const std::function<void(const std::shared_ptr<UIView>&)>& visit);

/// Where view's bounds are in its window.
CGRect windowFrame(const UIView& view);
