#pragma once

#include "ObjC/NSObject.h"

/// Where a scene stands in its life, with the platform's values.
enum class UISceneActivationState : int {
    unattached = -1,
    foregroundActive = 0,
    foregroundInactive = 1,
    background = 2,
};

/// One instance of the app's user interface. The host (or a test) drives its activation
/// state; there is no system behind it. Main thread only.
class UIScene : public NSObject {
public:
    /// Unattached unless told otherwise.
    explicit UIScene(UISceneActivationState state = UISceneActivationState::unattached);

    UISceneActivationState activationState() const { return activationState_; }
    void setActivationState(UISceneActivationState state);

private:
    UISceneActivationState activationState_;
};
