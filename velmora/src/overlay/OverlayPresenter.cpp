#include "overlay/OverlayPresenter.h"

#include "core/ConfigurationProvider.h"
#include "core/RunOnMainThread.h"
#include "core/VelmoraConfigurator.h"

namespace velmora {

OverlayPresenter::OverlayPresenter(const std::shared_ptr<ConfigurationProvider>& config)
{
    // The overlay takes its look from the configurator's style; asking for it makes the
    // configurator, which reads the environment.
    if (config)
        (void)config->configurator()->style();
}

void OverlayPresenter::carryOut(const std::string& request, bool attaches)
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        requests_.push_back(request);
        if (attaches)
            presented_ = true;
    });
}

bool OverlayPresenter::isPresented()
{
    return runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        return presented_;
    });
}

void OverlayPresenter::presentOverlay()
{
    carryOut("presentOverlay", /*attaches=*/true);
}

void OverlayPresenter::removeOverlay()
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        requests_.push_back("removeOverlay");
        presented_ = false;
    });
}

CGPoint OverlayPresenter::pointerPosition()
{
    return runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        return pointer_;
    });
}

void OverlayPresenter::movePointer(CGPoint to)
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        requests_.push_back("movePointer");
        pointer_ = to;
        presented_ = true;
    });
}

void OverlayPresenter::showSelection(const ReflectedViewInfo&, bool)
{
    carryOut("showSelection", /*attaches=*/true);
}

void OverlayPresenter::hideSelection()
{
    carryOut("hideSelection", /*attaches=*/false);
}

void OverlayPresenter::showElementNotFound()
{
    carryOut("showElementNotFound", /*attaches=*/true);
}

void OverlayPresenter::showPreview(const PreviewDataModel&, const ReflectedViewInfo&)
{
    carryOut("showPreview", /*attaches=*/true);
}

void OverlayPresenter::showTestResult(TestSummaryResultType)
{
    carryOut("showTestResult", /*attaches=*/true);
}

void OverlayPresenter::showDeviceStatus(const DeviceStatusDomainModel& status)
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
        requests_.push_back("showDeviceStatus");
        statuses_.push_back(status);
        presented_ = true;
    });
}

void OverlayPresenter::showStatusBadge()
{
    carryOut("showStatusBadge", /*attaches=*/true);
}

void OverlayPresenter::showSuggestions(const std::vector<ReflectedViewInfo>&)
{
    carryOut("showSuggestions", /*attaches=*/true);
}

std::vector<std::string> OverlayPresenter::requests() const
{
    std::scoped_lock lock(mutex_);
    return requests_;
}

std::vector<DeviceStatusDomainModel> OverlayPresenter::shownStatuses() const
{
    std::scoped_lock lock(mutex_);
    return statuses_;
}

} // namespace velmora
