#include "support/ViewBuilding.h"

#include <UIKit/UIViewController.h>

std::shared_ptr<UIViewController> titled(std::string title)
{
    auto controller = std::make_shared<UIViewController>();
    controller->setTitle(std::move(title));
    return controller;
}
