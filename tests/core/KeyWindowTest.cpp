#include "core/KeyWindow.h"

#include "support/RunLoopTest.h"

#include <UIKit/UIApplication.h>
#include <UIKit/UIDevice.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

#include <atomic>
#include <thread>

using namespace velmora;

class KeyWindowTest : public RunLoopTest {
protected:
    void TearDown() override
    {
        for (const auto& scene : scenes_)
            UIApplication::sharedApplication().disconnectScene(scene);
        UIDevice::currentDevice().setSystemVersion("17.0");
        RunLoopTest::TearDown();
    }

    std::shared_ptr<UIWindowScene> connectScene(UISceneActivationState state)
    {
        auto scene = std::make_shared<UIWindowScene>(state);
        UIApplication::sharedApplication().connectScene(scene);
        scenes_.push_back(scene);
        return scene;
    }
    std::shared_ptr<UIWindow> windowIn(const std::shared_ptr<UIWindowScene>& scene, bool key)
    {
        auto window = std::make_shared<UIWindow>();
        window->setWindowScene(scene);
        if (key)
            window->makeKeyAndVisible();
        windows_.push_back(window);
        return window;
    }

private:
    std::vector<std::shared_ptr<UIScene>> scenes_;
    std::vector<std::shared_ptr<UIWindow>> windows_;
};

TEST_F(KeyWindowTest, IsTheKeyWindowOfTheFirstForegroundActiveWindowScene)
{
    auto background = connectScene(UISceneActivationState::background);
    windowIn(background, /*key=*/true);
    auto active = connectScene(UISceneActivationState::foregroundActive);
    windowIn(active, /*key=*/false);
    auto key = windowIn(active, /*key=*/true);
    EXPECT_EQ(keyWindow(), key);
}

TEST_F(KeyWindowTest, IsNoneWithoutAForegroundActiveScene)
{
    auto inactive = connectScene(UISceneActivationState::foregroundInactive);
    windowIn(inactive, /*key=*/true);
    EXPECT_EQ(keyWindow(), nullptr);
}

TEST_F(KeyWindowTest, IsNoneWhenTheActiveSceneHasNoKeyWindowEvenIfAnotherHasOne)
{
    auto first = connectScene(UISceneActivationState::foregroundActive);
    windowIn(first, /*key=*/false);
    auto second = connectScene(UISceneActivationState::foregroundActive);
    windowIn(second, /*key=*/true);
    EXPECT_EQ(keyWindow(), nullptr);
}

TEST_F(KeyWindowTest, OnOlderSystemsIsTheApplicationsKeyWindow)
{
    UIDevice::currentDevice().setSystemVersion("12.4");
    EXPECT_EQ(keyWindow(), nullptr);
    auto window = std::make_shared<UIWindow>();
    window->makeKeyAndVisible();
    EXPECT_EQ(keyWindow(), window);
}

TEST_F(KeyWindowTest, IsLookedUpOnMainForOtherThreads)
{
    auto active = connectScene(UISceneActivationState::foregroundActive);
    auto key = windowIn(active, /*key=*/true);
    std::atomic<bool> done {false};
    std::shared_ptr<UIWindow> found;
    std::jthread worker([&] {
        found = keyWindow();
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    EXPECT_EQ(found, key);
}
