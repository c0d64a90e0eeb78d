#pragma once

#include "core/commands/DeviceStatusDomainModel.h"
#include "core/presenter/PreviewDataModel.h"
#include "core/presenter/ReflectedViewInfo.h"
#include "core/presenter/TestSummaryResultType.h"

#include <QuartzCore/CGPoint.h>

#include <vector>

namespace velmora {

// The requests that commands and the core make of the on-screen overlay. Each does its work on
// the main thread while the caller waits (inline when the caller is on main). Any thread.
class OverlayPresenterProtocol {
public:
    virtual ~OverlayPresenterProtocol() = default;

    // Whether the overlay is on screen.
    virtual bool isPresented() = 0;
    // Puts the overlay on top of the key window.
    virtual void presentOverlay() = 0;
    // Takes the overlay off the screen.
    virtual void removeOverlay() = 0;
    // The pointer's position in window coordinates.
    virtual CGPoint pointerPosition() = 0;
    virtual void movePointer(CGPoint to) = 0;
    // Frames the view; with movePointer, the pointer goes to the frame's centre.
    virtual void showSelection(const ReflectedViewInfo& selection, bool movePointer) = 0;
    // Removes the selection frame and the pointer.
    virtual void hideSelection() = 0;
    // Hides the selection and shows the element-not-found notice.
    virtual void showElementNotFound() = 0;
    virtual void showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection) = 0;
    virtual void showTestResult(TestSummaryResultType result) = 0;
    virtual void showDeviceStatus(const DeviceStatusDomainModel& status) = 0;
    // Puts the status badge back on the overlay.
    virtual void showStatusBadge() = 0;
    // Shows these suggestion frames in place of the previous ones.
    virtual void showSuggestions(const std::vector<ReflectedViewInfo>& suggestions) = 0;
};

} // namespace velmora
