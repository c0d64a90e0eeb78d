#pragma once

#include "core/logging/Loggable.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <memory>
#include <mutex>
#include <vector>

namespace velmora {

class ConfigurationProvider;

// Carries out the overlay requests on the main thread, the caller waiting.
// FIXME: the overlay's views are not built yet, so nothing is drawn: the presenter keeps only
// whether the overlay is on screen and where the pointer is, which the agent's own logic reads.
class OverlayPresenter final : public OverlayPresenterProtocol, public Loggable {
public:
    explicit OverlayPresenter(const std::shared_ptr<ConfigurationProvider>& config);

    LogTag defaultLoggingTag() const override { return LogTag::presenter; }

    bool isPresented() override;
    void presentOverlay() override;
    void removeOverlay() override;
    CGPoint pointerPosition() override;
    void movePointer(CGPoint to) override;
    void showSelection(const ReflectedViewInfo& selection, bool movePointer) override;
    void hideSelection() override;
    void showElementNotFound() override;
    void showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection) override;
    void showTestResult(TestSummaryResultType result) override;
    void showDeviceStatus(const DeviceStatusDomainModel& status) override;
    void showStatusBadge() override;
    void showSuggestions(const std::vector<ReflectedViewInfo>& suggestions) override;

private:
    // Runs on main: for the requests that attach, puts the overlay on screen.
    void carryOut(bool attaches);

    // Guards presented_ and pointer_.
    mutable std::mutex mutex_;
    bool presented_ = false;
    CGPoint pointer_;
};

} // namespace velmora
