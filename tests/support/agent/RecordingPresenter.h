#pragma once

#include "core/presenter/OverlayPresenterProtocol.h"
#include "core/presenter/ViewHookPresenter.h"

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

/// What the view hooks told the presenter.
struct ViewHookRequest {
    enum class Kind { removeOverlays, reflectViewChange };
    Kind kind = Kind::removeOverlays;
    std::string viewId;
    bool isBounds = false;
    CGRect rect;

    static ViewHookRequest removal(std::string viewId)
    {
        return {Kind::removeOverlays, std::move(viewId), false, {}};
    }
    static ViewHookRequest change(bool isBounds, std::string viewId, CGRect rect)
    {
        return {Kind::reflectViewChange, std::move(viewId), isBounds, rect};
    }
    bool operator==(const ViewHookRequest&) const = default;
    friend void PrintTo(const ViewHookRequest& request, std::ostream* out)
    {
        if (request.kind == Kind::removeOverlays) {
            *out << "removeOverlays(" << request.viewId << ")";
            return;
        }
        const auto& r = request.rect;
        *out << "reflectViewChange(" << (request.isBounds ? "bounds, " : "frame, ") << request.viewId << ", "
             << r.origin.x << " " << r.origin.y << " " << r.size.width << " " << r.size.height << ")";
    }
};

/// For agent tests: an overlay presenter that records the requests made of it, in order, and
/// the statuses it was asked to show. It keeps whether the overlay would be on screen and where
/// the pointer is, as the agent's own logic reads them. The view hooks' requests are kept
/// apart, as they come from every view of the process. Any thread.
class RecordingPresenter final : public velmora::OverlayPresenterProtocol, public velmora::ViewHookPresenter {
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
        record("movePointer", /*attaches=*/false);
        std::scoped_lock lock(mutex_);
        pointer_ = to;
    }
    void showSelection(const velmora::ReflectedViewInfo&, bool) override
    {
        record("showSelection", /*attaches=*/true);
    }
    void hideSelection() override { record("hideSelection", /*attaches=*/false); }
    void showElementNotFound() override { record("showElementNotFound", /*attaches=*/false); }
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
    void showStatusBadge() override { record("showStatusBadge", /*attaches=*/false); }
    void showSuggestions(const std::vector<velmora::ReflectedViewInfo>& suggestions) override
    {
        record("showSuggestions", /*attaches=*/true);
        std::scoped_lock lock(mutex_);
        suggestions_ = suggestions;
    }

    void removeOverlays(const std::string& viewId) override
    {
        std::scoped_lock lock(mutex_);
        hookRequests_.push_back(ViewHookRequest::removal(viewId));
    }
    void reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect) override
    {
        std::scoped_lock lock(mutex_);
        hookRequests_.push_back(ViewHookRequest::change(isBounds, viewId, rect));
    }

    /// The names of the requests made so far, in order.
    std::vector<std::string> requests() const
    {
        std::scoped_lock lock(mutex_);
        return requests_;
    }
    /// The view hooks' requests so far, in order.
    std::vector<ViewHookRequest> hookRequests() const
    {
        std::scoped_lock lock(mutex_);
        return hookRequests_;
    }
    void clearHookRequests()
    {
        std::scoped_lock lock(mutex_);
        hookRequests_.clear();
    }
    /// The suggestions last asked to be drawn.
    std::vector<velmora::ReflectedViewInfo> drawnSuggestions() const
    {
        std::scoped_lock lock(mutex_);
        return suggestions_;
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
    std::vector<ViewHookRequest> hookRequests_;
    std::vector<velmora::ReflectedViewInfo> suggestions_;
};
