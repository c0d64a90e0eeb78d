#include "viewtree/controllers/UIViewController+ControllerChain.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include <UIKit/UISplitViewController.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewController.h>

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

Controllers visibleChildren(UIViewController& controller)
{
    return runOnMainThread([&]() -> Controllers {
        if (const auto* tabs = dynamic_cast<const UITabBarController*>(&controller)) {
            if (auto selected = tabs->selectedViewController())
                return {std::move(selected)};
            return {};
        }
        if (const auto* split = dynamic_cast<const UISplitViewController*>(&controller))
            return split->viewControllers();
        return controller.childViewControllers();
    });
}

void appendChain(UIViewController& controller, std::vector<ControllerChainEntry>& chain)
{
    const auto view = runOnMainThread([&] { return controller.view(); });
    if (!view) {
        chain.emplace_back();
        return;
    }
    const auto title = runOnMainThread([&] { return controller.title(); });
    chain.push_back({{velmoraIdentifier(*view), title ? validUTF8(*title) : controller.className()}});

    const Controllers children = visibleChildren(controller);
    for (const auto& child : children)
        appendChain(*child, chain);
    const auto presented = runOnMainThread([&] { return controller.presentedViewController(); });
    const Controllers allChildren = runOnMainThread([&] { return controller.childViewControllers(); });
    if (presented && std::find(allChildren.begin(), allChildren.end(), presented) == allChildren.end())
        appendChain(*presented, chain);
}

} // namespace

std::vector<ControllerChainEntry> controllerChain(UIViewController& controller)
{
    std::vector<ControllerChainEntry> chain;
    appendChain(controller, chain);
    return chain;
}

} // namespace velmora
