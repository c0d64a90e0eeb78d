#pragma once

#include <UIKit/UIView.h>

#include <memory>
#include <string>
#include <utility>

class UIViewController;

/// For tests that build view trees and controllers. Main thread only.

/// A new View, made from arguments, added on top of parent's subviews.
template <typename View, typename... Arguments>
std::shared_ptr<View> addTo(const std::shared_ptr<UIView>& parent, Arguments&&... arguments)
{
    auto view = std::make_shared<View>(std::forward<Arguments>(arguments)...);
    parent->addSubview(view);
    return view;
}

/// A plain controller with title.
std::shared_ptr<UIViewController> titled(std::string title);
