#pragma once

#include "core/KeyWindow.h"
#include "core/logging/Loggable.h"
#include "core/presenter/OverlayPresenterProtocol.h"
#include "overlay/OverlayNibs.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class NSBundle;
class UIWindow;

namespace velmora {

class OverlayViewController;
class StylesProtocol;

// Carries out the overlay requests: each does its UIKit work on the main thread while the caller
// waits (inline on main). Requests that draw put the overlay on top of the key window first;
// without a key window the overlay stays detached and the drawing still happens off screen.
// Any thread.
class OverlayPresenter final : public OverlayPresenterProtocol, public Loggable {
public:
    using KeyWindowSource = std::function<std::shared_ptr<UIWindow>()>;

    // Builds the overlay view controller (on main) in style, with the nibs and images of bundle
    // (none: the overlay has no badge, notice, messages or images); the overlay goes over the
    // window that keyWindowSource gives at each request. Attaches nothing yet.
    explicit OverlayPresenter(std::shared_ptr<StylesProtocol> style,
        std::shared_ptr<NSBundle> bundle = overlayBundle(), KeyWindowSource keyWindowSource = keyWindow);

    LogTag defaultLoggingTag() const override { return LogTag::presenter; }

    bool isPresented() override;
    void presentOverlay() override;
    void removeOverlay() override;
    CGPoint pointerPosition() override;
    void movePointer(CGPoint to) override;
    void showSelection(const ReflectedViewInfo& selection, bool movePointer) override;
    void hideSelection() override;
    void showElementNotFound() override;
    // Loads its two images on the calling thread.
    void showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection) override;
    void showTestResult(TestSummaryResultType result) override;
    // The status testing only takes the badge away.
    void showDeviceStatus(const DeviceStatusDomainModel& status) override;
    void showStatusBadge() override;
    void showSuggestions(const std::vector<ReflectedViewInfo>& suggestions) override;

    // For the view hooks: the view with this element identifier left its window.
    void removeOverlays(const std::string& viewId);
    // For the view hooks: the view's frame (isBounds false, rect in window coordinates) or
    // bounds (isBounds true) changed.
    void reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect);

    // Main thread only.
    const std::shared_ptr<OverlayViewController>& controller() const { return controller_; }

private:
    // Main thread only.
    void presentOnMain();
    void pinOverlay(UIWindow& window);

    // The images of each preview result: the icon over the element, then the message's picture.
    const std::map<PreviewDataResultType, std::vector<std::string>> previewIcons_;
    const std::shared_ptr<NSBundle> bundle_;
    const KeyWindowSource keyWindow_;
    std::shared_ptr<OverlayViewController> controller_;
};

} // namespace velmora
