#include "core/KeyWindow.h"

#include "core/RunOnMainThread.h"

#include <UIKit/UIApplication.h>
#include <UIKit/UIDevice.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

namespace velmora {

// On systems with scenes: the first foreground-active window scene decides, with no fall-back.
static std::shared_ptr<UIWindow> keyWindowOfScenes()
{
    for (const auto& scene : UIApplication::sharedApplication().connectedScenes()) {
        if (scene->activationState() != UISceneActivationState::foregroundActive)
            continue;
        const auto windowScene = std::dynamic_pointer_cast<UIWindowScene>(scene);
        if (!windowScene)
            continue;
        for (const auto& window : windowScene->windows()) {
            if (window->isKeyWindow())
                return window;
        }
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<UIWindow> keyWindow()
{
    return runOnMainThread([]() -> std::shared_ptr<UIWindow> {
        if (UIDevice::currentDevice().isSystemVersionAtLeast(13, 0))
            return keyWindowOfScenes();
        return UIApplication::sharedApplication().keyWindow();
    });
}

} // namespace velmora
