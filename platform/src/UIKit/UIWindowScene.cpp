#include "UIKit/UIWindowScene.h"

#include "UIKit/UIWindow.h"

std::vector<std::shared_ptr<UIWindow>> UIWindowScene::windows() const
{
    std::vector<std::shared_ptr<UIWindow>> windows;
    for (const auto& weakWindow : windows_) {
        if (auto window = weakWindow.lock())
            windows.push_back(std::move(window));
    }
    return windows;
}
