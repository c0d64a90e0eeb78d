#include <ObjC/ObjCValue.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// The hooks are plain functions, as a category's are, so they report through a journal.
static std::vector<std::string>& journal()
{
    static std::vector<std::string> entries;
    return entries;
}

static std::vector<CGRect>& hookedRects()
{
    static std::vector<CGRect> rects;
    return rects;
}

static std::string nameOf(const UIView& view)
{
    return view.accessibilityIdentifier().value_or("?");
}

static void hookedSetFrame(UIView& view, CGRect rect)
{
    view.performRectMethod("test_setFrame:", rect);
    journal().push_back("frame:" + nameOf(view));
    hookedRects().push_back(rect);
}

static void hookedSetBounds(UIView& view, CGRect rect)
{
    view.performRectMethod("test_setBounds:", rect);
    journal().push_back("bounds:" + nameOf(view));
    hookedRects().push_back(rect);
}

static void hookedDidMoveToWindow(UIView& view)
{
    view.performVoidMethod("test_didMoveToWindow");
    journal().push_back(std::string(view.window() ? "in:" : "out:") + nameOf(view));
}

static ObjCValue undefinedKeyAsText(const UIView&, std::string_view key)
{
    return ObjCValue::text("undefined " + std::string(key));
}

static ObjCValue undefinedKeyAsNone(const UIView&, std::string_view)
{
    return {};
}

namespace {

class CallsTheBase : public UIView {
public:
    void setFrame(const CGRect& frame) override
    {
        journal().push_back("override:" + nameOf(*this));
        UIView::setFrame(frame);
    }
    void didMoveToWindow() override
    {
        journal().push_back("own didMoveToWindow:" + nameOf(*this));
        UIView::didMoveToWindow();
    }
};

class SkipsTheBase : public UIView {
public:
    void setFrame(const CGRect& frame) override { lastFrame = frame; }
    void didMoveToWindow() override { }

    CGRect lastFrame;
};

} // namespace

class UIViewMethodExchangeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Added once per process: the table never forgets a selector.
        UIView::addMethod("test_setFrame:", &hookedSetFrame);
        UIView::addMethod("test_setBounds:", &hookedSetBounds);
        UIView::addMethod("test_didMoveToWindow", &hookedDidMoveToWindow);
    }

    void SetUp() override
    {
        journal().clear();
        hookedRects().clear();
    }

    template <typename View> static std::shared_ptr<View> named(std::string name)
    {
        auto view = std::make_shared<View>();
        view->setAccessibilityIdentifier(std::move(name));
        return view;
    }
};

TEST_F(UIViewMethodExchangeTest, TheExchangedFrameHookSeesSubclassesThatCallTheBaseOnly)
{
    auto plain = named<UIView>("plain");
    auto calling = named<CallsTheBase>("calling");
    auto skipping = named<SkipsTheBase>("skipping");
    ASSERT_TRUE(UIView::exchangeImplementations("setFrame:", "test_setFrame:"));

    const CGRect rect = CGRectMake(1, 2, 3, 4);
    plain->setFrame(rect);
    calling->setFrame(rect);
    skipping->setFrame(rect);
    EXPECT_EQ(journal(), (std::vector<std::string> {"frame:plain", "override:calling", "frame:calling"}));
    EXPECT_EQ(plain->frame(), rect) << "the hook reaches the original";
    EXPECT_EQ(calling->frame(), rect);
    EXPECT_EQ(skipping->frame(), CGRectZero);

    ASSERT_TRUE(UIView::exchangeImplementations("setFrame:", "test_setFrame:"));
    journal().clear();
    plain->setFrame(CGRectMake(9, 9, 9, 9));
    EXPECT_TRUE(journal().empty()) << "exchanging twice restores the original";
    EXPECT_EQ(plain->frame(), CGRectMake(9, 9, 9, 9));
}

TEST_F(UIViewMethodExchangeTest, TheHookGetsTheRectangleExactlyAsPassed)
{
    auto view = named<UIView>("view");
    ASSERT_TRUE(UIView::exchangeImplementations("setBounds:", "test_setBounds:"));
    const CGRect odd = CGRectMake(0.1 + 0.2, -7.25, -3, 1e-300);
    view->setBounds(odd);
    view->setBounds(odd); // unchanged, and still reported
    ASSERT_TRUE(UIView::exchangeImplementations("setBounds:", "test_setBounds:"));
    EXPECT_EQ(hookedRects(), (std::vector<CGRect> {odd, odd}));
    EXPECT_EQ(view->bounds(), odd);
}

TEST_F(UIViewMethodExchangeTest, OnlyExplicitFrameAndBoundsSetsReachTheHooks)
{
    auto view = named<UIView>("view");
    ASSERT_TRUE(UIView::exchangeImplementations("setFrame:", "test_setFrame:"));
    view->setCenter({50, 50});
    view->setAlpha(0.5);
    view->setHidden(true);
    ASSERT_TRUE(UIView::exchangeImplementations("setFrame:", "test_setFrame:"));
    EXPECT_TRUE(journal().empty());
}

TEST_F(UIViewMethodExchangeTest, TheWindowHookRunsAfterEachViewsOwnImplementation)
{
    auto window = std::make_shared<UIWindow>();
    auto parent = named<CallsTheBase>("parent");
    auto child = named<UIView>("child");
    auto silent = named<SkipsTheBase>("silent");
    parent->addSubview(child);
    parent->addSubview(silent);
    ASSERT_TRUE(UIView::exchangeImplementations("didMoveToWindow", "test_didMoveToWindow"));
    window->addSubview(parent);
    parent->removeFromSuperview();
    ASSERT_TRUE(UIView::exchangeImplementations("didMoveToWindow", "test_didMoveToWindow"));
    EXPECT_EQ(journal(),
        (std::vector<std::string> {"own didMoveToWindow:parent", "in:parent", "in:child",
            "own didMoveToWindow:parent", "out:parent", "out:child"}));
}

TEST_F(UIViewMethodExchangeTest, ExchangeNeedsTwoExistingSelectorsOfOneKind)
{
    EXPECT_TRUE(UIView::hasInstanceMethod("setFrame:"));
    EXPECT_TRUE(UIView::hasInstanceMethod("test_setFrame:"));
    EXPECT_FALSE(UIView::hasInstanceMethod("velmora_missing:"));
    EXPECT_FALSE(UIView::exchangeImplementations("setFrame:", "velmora_missing:"));
    EXPECT_FALSE(UIView::exchangeImplementations("setFrame:", "didMoveToWindow")) << "signatures differ";
    EXPECT_FALSE(UIView::exchangeImplementations("setFrame:", "setFrame:"));
    EXPECT_FALSE(UIView::addMethod("setFrame:", &hookedSetFrame)) << "the selector exists";
    EXPECT_FALSE(UIView::addMethod("test_null:", UIViewRectImplementation {nullptr}));

    auto view = std::make_shared<UIView>();
    EXPECT_TRUE(view->respondsToSelector("test_setFrame:"));
    EXPECT_FALSE(view->performRectMethod("velmora_missing:", CGRectZero));
    EXPECT_FALSE(view->performVoidMethod("setFrame:")) << "a rectangle method is not a void one";
    EXPECT_TRUE(view->performRectMethod("setFrame:", CGRectMake(0, 0, 5, 5)));
    EXPECT_EQ(view->frame(), CGRectMake(0, 0, 5, 5));
}

TEST_F(UIViewMethodExchangeTest, ReplacingValueForUndefinedKeyReachesEveryView)
{
    auto view = std::make_shared<UIView>();
    auto tabBar = std::make_shared<UITabBar>();
    EXPECT_TRUE(view->valueForKey("_textStorage").isNone());
    ASSERT_TRUE(UIView::replaceMethod("valueForUndefinedKey:", &undefinedKeyAsText));
    EXPECT_FALSE(UIView::replaceMethod("valueForUndefinedKey:", &hookedSetFrame)) << "signatures differ";
    EXPECT_EQ(view->valueForKey("_textStorage"), ObjCValue::text("undefined _textStorage"));
    EXPECT_EQ(tabBar->valueForKey("keyboardType"), ObjCValue::text("undefined keyboardType"));
    EXPECT_TRUE(tabBar->valueForKey("barTintColor").isNone()) << "declared keys are not undefined";
    EXPECT_EQ(view->valueForKey("tag"), ObjCValue::signedInteger(0));
    ASSERT_TRUE(UIView::replaceMethod("valueForUndefinedKey:", &undefinedKeyAsNone));
    EXPECT_TRUE(view->valueForKey("_textStorage").isNone());
}

TEST_F(UIViewMethodExchangeTest, AnExchangeOnAnotherThreadRacesCallsSafely)
{
    auto view = named<UIView>("view");
    std::atomic<bool> exchanged {false};
    std::jthread exchanger(
        [&] { exchanged = UIView::exchangeImplementations("setFrame:", "test_setFrame:"); });
    for (int i = 0; i < 2000; ++i)
        view->setFrame(CGRectMake(i, 0, 1, 1));
    exchanger.join();
    ASSERT_TRUE(exchanged);
    view->setFrame(CGRectMake(-1, 0, 1, 1));
    ASSERT_TRUE(UIView::exchangeImplementations("setFrame:", "test_setFrame:"));
    EXPECT_EQ(view->frame(), CGRectMake(-1, 0, 1, 1));
    EXPECT_EQ(journal().back(), "frame:view");
}
