#pragma once

#include "core/presenter/OverlayPresenterProtocol.h"

#include <mutex>
#include <string>
#include <vector>

/// For agent tests: an overlay presenter that records the requests made of it, in order, and
/// the statuses it was asked to show. It keeps whether the overlay would be on screen and where
/// the pointer is, as the agent's own logic reads them. Any thread.
class RecordingPresenter final : public velmora::OverlayPresenterProtocol {
public:
    bool isPresented() override
    {
        std::scoped_lock lock(mutex_);
        return presented_;
    }
    void presentOverlay() override { record("presentOverlay", /*attaches=*/true); }
    void removeOverlay() override
    {
        std::scoped_lock lock(mutex_);
        requests_.push_back("removeOverlay");
        presented_ = false;
    }
    CGPoint pointerPosition() override
    {
        std::scoped_lock lock(mutex_);
        return pointer_;
    }
    void movePointer(CGPoint to) override
    {
        record("movePointer", /*attaches=*/true);
        std::scoped_lock lock(mutex_);
        pointer_ = to;
    }
    void showSelection(const velmora::ReflectedViewInfo&, bool) override
    {
        record("showSelection", /*attaches=*/true);
    }
    void hideSelection() override { record("hideSelection", /*attaches=*/false); }
    void showElementNotFound() override { record("showElementNotFound", /*attaches=*/true); }
    void showPreview(const velmora::PreviewDataModel&, const velmora::ReflectedViewInfo&) override
    {
        record("showPreview", /*attaches=*/true);
    }
    void showTestResult(velmora::TestSummaryResultType) override
    {
        record("showTestResult", /*attaches=*/true);
    }
    void showDeviceStatus(const velmora::DeviceStatusDomainModel& status) override
    {
        record("showDeviceStatus", /*attaches=*/true);
        std::scoped_lock lock(mutex_);
        statuses_.push_back(status);
    }
    void showStatusBadge() override { record("showStatusBadge", /*attaches=*/true); }
    void showSuggestions(const std::vector<velmora::ReflectedViewInfo>&) override
    {
        record("showSuggestions", /*attaches=*/true);
    }

    /// The names of the requests made so far, in order.
    std::vector<std::string> requests() const
    {
        std::scoped_lock lock(mutex_);
        return requests_;
    }
    /// The statuses shown so far, in order.
    std::vector<velmora::DeviceStatusDomainModel> shownStatuses() const
    {
        std::scoped_lock lock(mutex_);
        return statuses_;
    }

private:
    void record(std::string request, bool attaches)
    {
        std::scoped_lock lock(mutex_);
        requests_.push_back(std::move(request));
        if (attaches)
            presented_ = true;
    }

    mutable std::mutex mutex_; // guards everything below
    bool presented_ = false;
    CGPoint pointer_;
    std::vector<std::string> requests_;
    std::vector<velmora::DeviceStatusDomainModel> statuses_;
};
