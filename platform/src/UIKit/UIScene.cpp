#include "UIKit/UIScene.h"

#include "Foundation/NSThread.h"

UIScene::UIScene(UISceneActivationState state)
    : activationState_(state)
{
}

void UIScene::setActivationState(UISceneActivationState state)
{
    assertMainThread();
    activationState_ = state;
}
