#include "overlay/OverlayPresenter.h"

#include "VelmoraConfigurator.h"
#include "core/ConfigurationProvider.h"
#include "core/RunOnMainThread.h"

namespace velmora {

OverlayPresenter::OverlayPresenter(const std::shared_ptr<ConfigurationProvider>& config)
{
    // The overlay takes its look from the configurator's style; asking for it makes the
    // configurator, which reads the environment.
    if (config)
        (void)config->configurator()->style();
}

void OverlayPresenter::carryOut(bool attaches)
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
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
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::removeOverlay()
{
    runOnMainThread([&] {
        std::scoped_lock lock(mutex_);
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
        pointer_ = to;
        presented_ = true;
    });
}

void OverlayPresenter::showSelection(const ReflectedViewInfo&, bool)
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::hideSelection()
{
    carryOut(/*attaches=*/false);
}

void OverlayPresenter::showElementNotFound()
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::showPreview(const PreviewDataModel&, const ReflectedViewInfo&)
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::showTestResult(TestSummaryResultType)
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::showDeviceStatus(const DeviceStatusDomainModel&)
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::showStatusBadge()
{
    carryOut(/*attaches=*/true);
}

void OverlayPresenter::showSuggestions(const std::vector<ReflectedViewInfo>&)
{
    carryOut(/*attaches=*/true);
}

} // namespace velmora
