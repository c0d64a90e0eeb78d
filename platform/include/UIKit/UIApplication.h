#pragma once

#include "ObjC/NSObject.h"

#include <memory>
#include <vector>

class UIScene;
class UIWindow;

/// The app: its connected scenes and its legacy key window. The host (or a test) connects
/// and disconnects scenes; a test that connects one disconnects it again. Typical set-up of
/// one foreground-active scene with a key window:
///     auto scene = std::make_shared<UIWindowScene>(UISceneActivationState::foregroundActive);
///     UIApplication::sharedApplication().connectScene(scene);
///     auto window = std::make_shared<UIWindow>();
///     window->setWindowScene(scene);
///     window->makeKeyAndVisible();
/// Main thread only.
class UIApplication final : public NSObject {
public:
    static UIApplication& sharedApplication();

    /// In the order they were connected.
    const std::vector<std::shared_ptr<UIScene>>& connectedScenes() const { return connectedScenes_; }
    /// Appends scene; an already connected scene keeps its place.
    void connectScene(std::shared_ptr<UIScene> scene);
    /// Does nothing for a scene that is not connected.
    void disconnectScene(const std::shared_ptr<UIScene>& scene);

    /// The window that was last made key, while it still is key; none otherwise. The lookup
    /// of systems before scenes existed.
    std::shared_ptr<UIWindow> keyWindow() const;

private:
    friend class UIWindow;
    template <typename> friend class NoDestructor;
    UIApplication() = default;

    std::vector<std::shared_ptr<UIScene>> connectedScenes_;
    std::weak_ptr<UIWindow> keyWindow_;
};
