/*
 * Builds the sample app's whole view tree in one pass and hands back the owning pointers.
 * makeTVDemoScene() connects a window scene, creates the tab controllers and player, then shows
 * and lays out the window. Only then does showTabTitles() draw its labels, since it reads the
 * bar's laid-out width and the selected index. The details screen, when asked for, is presented
 * last, over a window that is already visible. disconnectTVDemoScene() undoes the connection to
 * the shared application.
 */
#include "scene/TVDemoScene.h"

#include "scene/DemoStyle.h"
#include "scene/DetailsViewController.h"
#include "scene/HomeViewController.h"
#include "scene/SearchViewController.h"
#include "scene/SettingsViewController.h"
#include "scene/TVDemoIdentifiers.h"

#include <AVFoundation/AVPlayer.h>
#include <AVFoundation/AVPlayerItem.h>
#include <AVFoundation/AVPlayerViewController.h>
#include <AVFoundation/AVURLAsset.h>
#include <AVFoundation/CMTime.h>
#include <Foundation/NSURL.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIApplication.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UILabel.h>
#include <UIKit/UINavigationBar.h>
#include <UIKit/UINavigationController.h>
#include <UIKit/UIScreen.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITabBarController.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

#include <algorithm>

namespace tvdemo {

constexpr const char* streamURL = "https://media.velmora.tv/demo/big-river/master.m3u8";
// In seconds; given to the player item as its duration.
constexpr double streamSeconds = 596;

// The titles of the tab bar, the selected one highlighted, as the platform's bar shows them.
static void showTabTitles(UITabBarController& tabs)
{
    const auto& bar = tabs.tabBar();
    bar->setBarTintColor(barColor());
    bar->setBackgroundColor(barColor());
    bar->setTintColor(accentColor());
    const auto& controllers = tabs.viewControllers();
    constexpr double tabWidth = 220;
    constexpr double tabHeight = 70;
    // Centres the row of titles: with four tabs on a bar 1920 wide, (1920 - 880) / 2 puts the
    // first title at x = 520 and the next at 740.
    const double start = (bar->bounds().size.width - tabWidth * static_cast<double>(controllers.size())) / 2;
    for (std::size_t index = 0; index < controllers.size(); ++index) {
        // Read once per call, so the highlight does not follow a later change of selection.
        const bool selected = tabs.selectedIndex() == index;
        auto title = std::make_shared<UILabel>(
            CGRect {{start + tabWidth * static_cast<double>(index), 35}, {tabWidth - 20, tabHeight}});
        title->setText(controllers[index]->title());
        title->setTextAlignment(NSTextAlignment::center);
        title->setFont(UIFont::systemFontOfSize(30, selected ? UIFontWeightSemibold : UIFontWeightRegular));
        title->setTextColor(selected ? backgroundColor() : secondaryTextColor());
        if (selected)
            title->setBackgroundColor(textColor());
        // Half the height turns the selected title's background into a capsule; masking clips the
        // label to that shape.
        title->layer()->setCornerRadius(tabHeight / 2);
        title->layer()->setMasksToBounds(true);
        bar->addSubview(title);
    }
}

static std::shared_ptr<AVPlayerViewController> makePlayerTab(const std::shared_ptr<AVPlayer>& player)
{
    auto controller = std::make_shared<AVPlayerViewController>();
    controller->setTitle("Player");
    controller->setPlayer(player);
    controller->view()->setBackgroundColor(UIColor::blackColor());
    auto caption = std::make_shared<UILabel>(CGRect {{90, 620}, {1200, 60}});
    caption->setText("Big River \u2014 Episode 1");
    caption->setFont(UIFont::systemFontOfSize(40, UIFontWeightSemibold));
    caption->setTextColor(textColor());
    caption->setAccessibilityIdentifier(identifiers::playerCaption);
    // The overlay view lies above the video, so the caption stays visible while the stream plays.
    controller->contentOverlayView()->addSubview(caption);
    return controller;
}

TVDemoScene makeTVDemoScene(const TVDemoSceneOptions& options)
{
    TVDemoScene scene;
    scene.windowScene = std::make_shared<UIWindowScene>(UISceneActivationState::foregroundActive);
    UIApplication::sharedApplication().connectScene(scene.windowScene);

    // Larger requests are cut to the limit, so 250,000 posters become 100,000; zero passes through
    // unchanged.
    scene.home = std::make_shared<HomeViewController>(
        std::min(options.posterCount, TVDemoSceneOptions::maximumPosterCount));
    auto homeNavigation = std::make_shared<UINavigationController>();
    homeNavigation->setViewControllers({scene.home});
    // The tab shows the navigation controller's title, not that of the home controller inside it.
    homeNavigation->setTitle("Home");
    homeNavigation->navigationBar()->setBarTintColor(backgroundColor());
    homeNavigation->navigationBar()->setBackgroundColor(backgroundColor());

    scene.search = std::make_shared<SearchViewController>();
    scene.settings = std::make_shared<SettingsViewController>();
    scene.details = std::make_shared<DetailsViewController>();

    auto item = std::make_shared<AVPlayerItem>(std::make_shared<AVURLAsset>(NSURL::URLWithString(streamURL)));
    // A timescale of 600 makes this 357,600 / 600, which is 596 seconds.
    item->setDuration(CMTimeMake(static_cast<std::int64_t>(streamSeconds * 600), 600));
    scene.player = std::make_shared<AVPlayer>(item);
    scene.player->play();

    scene.tabs = std::make_shared<UITabBarController>();
    // The order must match TVDemoTab, whose values are used as indexes below: player is 2, the
    // third controller here.
    scene.tabs->setViewControllers(
        {homeNavigation, scene.search, makePlayerTab(scene.player), scene.settings});
    // Details is presented by home, so home's tab must be the selected one whatever tab was asked
    // for.
    const TVDemoTab tab = options.presentsDetails ? TVDemoTab::home : options.tab;
    scene.tabs->setSelectedIndex(static_cast<std::size_t>(tab));

    scene.window = std::make_shared<UIWindow>(UIScreen::mainScreen().bounds());
    scene.window->setBackgroundColor(backgroundColor());
    scene.window->setWindowScene(scene.windowScene);
    scene.window->setRootViewController(scene.tabs);
    scene.window->makeKeyAndVisible();
    // Gives the tab bar its bounds before showTabTitles() computes positions from them.
    scene.window->layoutIfNeeded();
    showTabTitles(*scene.tabs);
    if (options.presentsDetails)
        scene.home->presentViewController(scene.details);
    // A second pass, for the titles just added and the details screen if presented.
    scene.window->layoutIfNeeded();
    return scene;
}

void disconnectTVDemoScene(const TVDemoScene& scene)
{
    // Only the application's connection ends here; the caller's struct still holds the window,
    // controllers and player.
    UIApplication::sharedApplication().disconnectScene(scene.windowScene);
}

} // namespace tvdemo
