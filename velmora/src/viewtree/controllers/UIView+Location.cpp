#include "viewtree/controllers/UIView+Location.h"

#include "core/RunOnMainThread.h"
#include "viewtree/controllers/UIViewController+ControllerChain.h"

#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

namespace velmora {

std::optional<std::string> currentLocation(const std::shared_ptr<UIView>& view)
{
    if (!view)
        return std::nullopt;
    const auto rootViewController = runOnMainThread([&]() -> std::shared_ptr<UIViewController> {
        auto window = std::dynamic_pointer_cast<UIWindow>(view);
        if (!window)
            window = view->window();
        return window ? window->rootViewController() : nullptr;
    });
    if (!rootViewController)
        return std::nullopt;
    const auto chain = controllerChain(*rootViewController);
    if (chain.empty() || chain.back().empty())
        return std::nullopt;
    return chain.back().begin()->second;
}

} // namespace velmora
