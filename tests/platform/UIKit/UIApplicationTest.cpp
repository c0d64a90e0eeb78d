/*
 * Checks how scenes, windows and the shared application agree on which window is key, then how the
 * device compares versions and the screen reports its size. The application, device and screen are
 * single objects shared by the tests, so state set in one test reaches the next. The fixture
 * therefore disconnects the scenes it connected, and the version and screen tests put their
 * starting values back.
 */
#include <UIKit/UIApplication.h>
#include <UIKit/UIDevice.h>
#include <UIKit/UIScreen.h>
#include <UIKit/UIWindow.h>
#include <UIKit/UIWindowScene.h>

#include <gtest/gtest.h>

#include <thread>

class UIApplicationTest : public ::testing::Test {
protected:
    // The shared application outlives each test. A scene left connected would upset the count of
    // three and the fixed indexes that a later test expects.
    void TearDown() override
    {
        for (const auto& scene : connected)
            UIApplication::sharedApplication().disconnectScene(scene);
    }

    // Scenes made here are recorded for TearDown. One handed straight to connectScene would stay
    // connected after the test.
    std::shared_ptr<UIWindowScene> connect(UISceneActivationState state)
    {
        auto scene = std::make_shared<UIWindowScene>(state);
        UIApplication::sharedApplication().connectScene(scene);
        connected.push_back(scene);
        return scene;
    }

    std::vector<std::shared_ptr<UIScene>> connected;
};

TEST_F(UIApplicationTest, ActivationStatesHaveThePlatformsValues)
{
    EXPECT_EQ(static_cast<int>(UISceneActivationState::unattached), -1);
    EXPECT_EQ(static_cast<int>(UISceneActivationState::foregroundActive), 0);
    EXPECT_EQ(static_cast<int>(UISceneActivationState::foregroundInactive), 1);
    EXPECT_EQ(static_cast<int>(UISceneActivationState::background), 2);
    EXPECT_EQ(UIWindowScene().activationState(), UISceneActivationState::unattached);
}

TEST_F(UIApplicationTest, OneForegroundActiveSceneWithAKeyWindowIsFound)
{
    const auto scene = connect(UISceneActivationState::foregroundActive);
    auto window = std::make_shared<UIWindow>();
    window->setWindowScene(scene);
    // Joining a scene neither shows the window nor makes it key; makeKeyAndVisible does both.
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(window->isKeyWindow()) << "no window is key yet";
    window->makeKeyAndVisible();
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), window);
    EXPECT_EQ(window->windowScene(), scene);
}

TEST_F(UIApplicationTest, ScenesAndWindowsKeepTheirOrderAndOneKeyWindowPerScene)
{
    const auto background = connect(UISceneActivationState::background);
    const auto active = connect(UISceneActivationState::foregroundActive);
    connect(UISceneActivationState::foregroundActive);
    UIApplication::sharedApplication().connectScene(active); // already connected: keeps its place
    const auto& scenes = UIApplication::sharedApplication().connectedScenes();
    ASSERT_EQ(scenes.size(), 3u);
    EXPECT_EQ(scenes[0], background);
    EXPECT_EQ(scenes[1], active);

    auto inBackground = std::make_shared<UIWindow>();
    inBackground->setWindowScene(background);
    inBackground->makeKeyAndVisible();
    auto first = std::make_shared<UIWindow>();
    auto second = std::make_shared<UIWindow>();
    first->setWindowScene(active);
    second->setWindowScene(active);
    EXPECT_EQ(active->windows(), (std::vector<std::shared_ptr<UIWindow>> {first, second}));
    // The order matters: second becomes key after first, so first must resign, while inBackground
    // became key before either and must not be touched by changes in the active scene.
    first->makeKeyAndVisible();
    second->makeKeyAndVisible();
    EXPECT_FALSE(first->isKeyWindow()) << "a window of the same scene resigns";
    EXPECT_TRUE(inBackground->isKeyWindow()) << "another scene keeps its own key window";
    EXPECT_TRUE(second->isKeyWindow());

    // Moving the key window takes it out of the old scene's list, and the key role does not fall
    // back to first, the window that held it before.
    second->setWindowScene(background);
    EXPECT_EQ(active->windows(), std::vector<std::shared_ptr<UIWindow>> {first});
    EXPECT_FALSE(first->isKeyWindow()) << "the scene's key window left it";
    // This was the last strong reference to the window, so its scene must drop it from the list
    // without being told.
    first.reset();
    EXPECT_TRUE(active->windows().empty()) << "scenes hold their windows weakly";
}

TEST_F(UIApplicationTest, TheLegacyKeyWindowIsTheLastOneMadeKeyWhileItStaysKey)
{
    // Windows made key in other tests were locals and are gone by now, so none may still be
    // reported.
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), nullptr);
    auto first = std::make_shared<UIWindow>();
    auto second = std::make_shared<UIWindow>();
    first->makeKeyAndVisible();
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), first);
    second->makeKeyAndVisible();
    EXPECT_FALSE(first->isKeyWindow()) << "windows without a scene share one key window";
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), second);
    // Destroying the key window leaves none: first resigned when second became key and does not
    // get the role back.
    second.reset();
    EXPECT_EQ(UIApplication::sharedApplication().keyWindow(), nullptr);
}

TEST_F(UIApplicationTest, TheSystemVersionIsSettableAndComparedByMajorAndMinor)
{
    auto& device = UIDevice::currentDevice();
    EXPECT_EQ(device.systemVersion(), "17.0");
    struct Case {
        const char* version;
        bool atLeast13;
    };
    // A missing minor number counts as zero, so "13" meets 13.0. The major number decides first:
    // "12.4.1" fails although its minor 4 is above 0. A third number, as in "13.0.1", does not
    // spoil the comparison.
    const Case cases[] = {
        {"17.0", true},
        {"13.0", true},
        {"13", true},
        {"12.4.1", false},
        {"13.0.1", true},
        {"9", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        device.setSystemVersion(c.version);
        EXPECT_EQ(device.isSystemVersionAtLeast(13, 0), c.atLeast13);
    }
    device.setSystemVersion("13.2");
    EXPECT_TRUE(device.isSystemVersionAtLeast(13, 2));
    // With equal majors the minor decides: 2 meets 2 but not 3.
    EXPECT_FALSE(device.isSystemVersionAtLeast(13, 3));
    // Back to the value this test expects at its start, for whatever runs next in the process.
    device.setSystemVersion("17.0");
}

TEST_F(UIApplicationTest, TheScreenIsReadableFromAnyThread)
{
    auto& screen = UIScreen::mainScreen();
    EXPECT_EQ(screen.bounds(), CGRectMake(0, 0, 1920, 1080));
    EXPECT_EQ(screen.scale(), 1.0);
    EXPECT_EQ(UIWindow().frame(), screen.bounds()) << "a window is as large as the screen";
    CGRect seen;
    // The join ends the thread's write before seen is read below, so the two cannot race.
    std::jthread([&] { seen = UIScreen::mainScreen().bounds(); }).join();
    EXPECT_EQ(seen, CGRectMake(0, 0, 1920, 1080));
    screen.setBounds(CGRectMake(0, 0, 1280, 720));
    EXPECT_EQ(screen.bounds().size, CGSizeMake(1280, 720));
    // The screen is shared and a new window takes its size from it, so the smaller bounds must not
    // outlast this test.
    screen.setBounds(CGRectMake(0, 0, 1920, 1080));
}
