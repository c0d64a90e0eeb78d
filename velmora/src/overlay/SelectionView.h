#pragma once

#include "core/logging/Loggable.h"

#include <UIKit/UIView.h>

#include <set>
#include <string>

namespace velmora {

// A frame drawn over one view of the app, knowing that view's element identifier and those of
// its ancestors at the time of the request. Made by UIElementsFactory. Main thread only.
class SelectionView final : public UIView, public Loggable {
public:
    SelectionView(
        std::string reflectingViewId, std::set<std::string> reflectedSuperviews, const CGRect& frame);
    // Not meant for use: it mirrors no view, and says so in the log.
    explicit SelectionView(const CGRect& frame);

    LogTag defaultLoggingTag() const override { return LogTag::view; }

    const std::string& reflectingViewId() const { return reflectingViewId_; }
    const std::set<std::string>& reflectedSuperviews() const { return reflectedSuperviews_; }

private:
    const std::string reflectingViewId_;
    const std::set<std::string> reflectedSuperviews_;
};

} // namespace velmora
