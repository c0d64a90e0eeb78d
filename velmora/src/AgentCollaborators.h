#pragma once

#include "core/KeyWindow.h"

#include <Net/ReachabilityMonitor.h>

#include <functional>
#include <memory>

class UIWindow;

namespace velmora {

class ConfigurationProvider;
class OverlayPresenterProtocol;

// The real overlay presenter, given the container's configuration view. Main thread.
std::shared_ptr<OverlayPresenterProtocol> makeOverlayPresenter(std::shared_ptr<ConfigurationProvider> config);

// What the dependency container is given rather than makes; the defaults are the real ones, and
// tests put their own in.
struct AgentCollaborators {
    // Makes the one overlay presenter, never none; called once, on main, while the container is
    // made. The presenter holds the container it is given weakly: the container owns it.
    std::function<std::shared_ptr<OverlayPresenterProtocol>(std::shared_ptr<ConfigurationProvider>)>
        makeOverlayPresenter = velmora::makeOverlayPresenter;
    // The window the data grabber first searches from; called on main.
    std::function<std::shared_ptr<UIWindow>()> keyWindow = velmora::keyWindow;
    // The monitor that decides when the agent connects; called on main.
    ReachabilityMonitor::Factory makeReachability = ReachabilityMonitor::forInternetConnection;
};

} // namespace velmora
