#pragma once

#include "scene/TVDemoSceneOptions.h"

#include <memory>

class AVPlayer;
class UITabBarController;
class UIWindow;
class UIWindowScene;

namespace tvdemo {

class DetailsViewController;
class HomeViewController;
class SearchViewController;
class SettingsViewController;

// The sample TV app's screen: a window in a foreground-active scene, showing a tab bar
// controller with four tabs: Home (a navigation controller over featured posters, a poster
// grid and buttons), Search (a search bar and a text field), Player (a player view controller
// playing a stream) and Settings (a table of settings and controls); and a details screen
// that Home presents on request.
struct TVDemoScene {
    std::shared_ptr<UIWindowScene> windowScene;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<HomeViewController> home;
    std::shared_ptr<SearchViewController> search;
    std::shared_ptr<SettingsViewController> settings;
    // Presented by home only when the options ask for it.
    std::shared_ptr<DetailsViewController> details;
    std::shared_ptr<AVPlayer> player;
};

// Builds the screen as the options say, connects its scene to the application and makes its
// window key, laid out and ready to draw. Main thread only.
TVDemoScene makeTVDemoScene(const TVDemoSceneOptions& options = {});

// Takes the scene off the application again. Main thread only.
void disconnectTVDemoScene(const TVDemoScene& scene);

} // namespace tvdemo
