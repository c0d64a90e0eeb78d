#include "viewtree/controllers/UIViewController+ControllerXML.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include <AVFoundation/AVPlayerViewController.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UIView.h>
#include <UIKit/UIViewController.h>

#include <vector>

namespace velmora {

namespace {

using Controllers = std::vector<std::shared_ptr<UIViewController>>;

void merge(ControllerInformation& into, ControllerInformation from)
{
    for (auto& [identifier, attributes] : from)
        into.insert_or_assign(identifier, std::move(attributes));
}

ControllerInformation navigationInformation(
    UINavigationController& navigation, const std::shared_ptr<SuggestedElementsManager>& managed)
{
    ControllerInformation information;
    const Controllers stack = runOnMainThread([&] { return navigation.viewControllers(); });
    for (const auto& controller : stack)
        merge(information, controllerViewAttrsWithManaged(*controller, managed));
    return information;
}

ControllerInformation baseInformation(
    UIViewController& controller, const std::shared_ptr<SuggestedElementsManager>& managed)
{
    ControllerInformation information;
    if (const auto view = runOnMainThread([&] { return controller.view(); }))
        information[velmoraIdentifier(*view)] = controllerAttrs(controller);
    if (const auto presented = runOnMainThread([&] { return controller.presentedViewController(); }))
        merge(information, controllerViewAttrsWithManaged(*presented, managed));
    const Controllers children = runOnMainThread([&] { return controller.childViewControllers(); });
    for (const auto& child : children)
        merge(information, controllerViewAttrsWithManaged(*child, managed));
    return information;
}

} // namespace

ControllerAttributes controllerAttrs(UIViewController& controller)
{
    ControllerAttributes attributes;
    if (const auto title = runOnMainThread([&] { return controller.title(); }))
        attributes["title"] = validUTF8(*title);
    if (runOnMainThread([&] { return controller.presentedViewController() != nullptr; }))
        attributes["isPresentingView"] = "true";
    return attributes;
}

ControllerInformation controllerViewAttrsWithManaged(
    UIViewController& controller, const std::shared_ptr<SuggestedElementsManager>& managed)
{
    if (auto* navigation = dynamic_cast<UINavigationController*>(&controller))
        return navigationInformation(*navigation, managed);
    ControllerInformation information = baseInformation(controller, managed);
    if (auto* player = dynamic_cast<AVPlayerViewController*>(&controller)) {
        if (const auto overlay = runOnMainThread([&] { return player->contentOverlayView(); }))
            information.insert_or_assign(
                velmoraIdentifier(*overlay), ControllerAttributes {{"name", "CustomVideoOverlay"}});
    }
    return information;
}

} // namespace velmora
