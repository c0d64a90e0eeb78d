/*
 * Holds the one application object of the process, its list of connected scenes and a weak
 * reference to the key window.
 */
#include "UIKit/UIApplication.h"

#include "Foundation/NSThread.h"
#include "Foundation/NoDestructor.h"
#include "UIKit/UIScene.h"
#include "UIKit/UIWindow.h"

#include <algorithm>

UIApplication& UIApplication::sharedApplication()
{
    static NoDestructor<UIApplication> application;
    return *application;
}

void UIApplication::connectScene(std::shared_ptr<UIScene> scene)
{
    assertMainThread();
    // A scene is listed once at most: null and repeated connections change nothing.
    if (!scene
        || std::find(connectedScenes_.begin(), connectedScenes_.end(), scene) != connectedScenes_.end())
        return;
    connectedScenes_.push_back(std::move(scene));
}

void UIApplication::disconnectScene(const std::shared_ptr<UIScene>& scene)
{
    assertMainThread();
    std::erase(connectedScenes_, scene);
}

std::shared_ptr<UIWindow> UIApplication::keyWindow() const
{
    // Gives null when the window is gone, and also when it no longer reports itself as key.
    auto window = keyWindow_.lock();
    return window && window->isKeyWindow() ? window : nullptr;
}
