#pragma once

#include "UIKit/UIScene.h"

#include <memory>
#include <vector>

class UIWindow;

/// A scene that shows windows. A window joins it with UIWindow::setWindowScene(); the scene
/// holds its windows weakly, as on the platform, so the host keeps them alive.
/// Main thread only.
class UIWindowScene : public UIScene {
public:
    using UIScene::UIScene;

    /// In the order they joined; windows that were destroyed are gone.
    std::vector<std::shared_ptr<UIWindow>> windows() const;

private:
    friend class UIWindow;
    std::vector<std::weak_ptr<UIWindow>> windows_;
};
