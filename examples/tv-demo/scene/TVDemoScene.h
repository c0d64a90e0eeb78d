#pragma once

#include <memory>

class AVPlayer;
class UISearchBar;
class UITabBarController;
class UITextField;
class UIWindow;
class UIWindowScene;

namespace tvdemo {

class SearchViewController;

// The sample TV app's screen: a window in a foreground-active scene, showing a tab bar
// controller with three tabs: Home (a navigation controller over a grid of poster cells and a
// stack of buttons), Search (a search bar and a text field) and Player (a player view controller
// playing a stream).
struct TVDemoScene {
    std::shared_ptr<UIWindowScene> windowScene;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<SearchViewController> search;
    std::shared_ptr<AVPlayer> player;
};

// Builds the screen, connects its scene to the application and makes its window key, laid out
// and ready to draw. Main thread only.
TVDemoScene makeTVDemoScene();

// Takes the scene off the application again. Main thread only.
void disconnectTVDemoScene(const TVDemoScene& scene);

} // namespace tvdemo
