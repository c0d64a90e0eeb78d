#pragma once

#include "core/logging/Loggable.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

class ConfigurationProvider;

// Carries out the overlay requests on the main thread, the caller waiting.
// FIXME: the overlay's views are not built yet, so nothing is drawn: the presenter keeps whether
// the overlay is on screen and records each request in order, which is what the agent's own
// logic depends on; hosts and tests read the record.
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

    // The names of the requests carried out so far, in order. Any thread.
    std::vector<std::string> requests() const;
    // The statuses shown so far, in order. Any thread.
    std::vector<DeviceStatusDomainModel> shownStatuses() const;

private:
    // Runs on main: records the request and, for those that attach, puts the overlay on screen.
    void carryOut(const std::string& request, bool attaches);

    // Guards presented_, pointer_, requests_ and statuses_.
    mutable std::mutex mutex_;
    bool presented_ = false;
    CGPoint pointer_;
    std::vector<std::string> requests_;
    std::vector<DeviceStatusDomainModel> statuses_;
};

} // namespace velmora
