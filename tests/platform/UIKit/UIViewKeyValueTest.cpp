#include "support/ColorComponents.h"

#include <ObjC/ObjCValue.h>
#include <UIKit/UIColor.h>
#include <UIKit/UINavigationBar.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UIView.h>

#include <gtest/gtest.h>

TEST(UIViewKeyValueTest, PlainViewsAnswerTheirKeysWithTheirKinds)
{
    auto view = std::make_shared<UIView>();
    struct Case {
        const char* key;
        ObjCValue::Kind kind;
    };
    const Case cases[] = {
        {"accessibilityIdentifier", ObjCValue::Kind::none},
        {"alpha", ObjCValue::Kind::doubleNumber},
        {"backgroundColor", ObjCValue::Kind::none},
        {"contentMode", ObjCValue::Kind::signedInteger},
        {"isFocused", ObjCValue::Kind::boolean},
        {"isOpaque", ObjCValue::Kind::boolean},
        {"tag", ObjCValue::Kind::signedInteger},
        {"tintColor", ObjCValue::Kind::object},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(view->respondsToSelector(c.key));
        EXPECT_EQ(view->valueForKey(c.key).kind(), c.kind);
    }
    for (const char* key : {"text", "barTintColor", "frame", "font", "isEnabled"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(view->respondsToSelector(key));
        EXPECT_TRUE(view->valueForKey(key).isNone());
    }
}

TEST(UIViewKeyValueTest, ValuesFollowTheProperties)
{
    auto view = std::make_shared<UIView>();
    EXPECT_EQ(view->valueForKey("alpha"), ObjCValue::doubleNumber(1));
    EXPECT_EQ(view->valueForKey("isOpaque"), ObjCValue::boolean(true));
    EXPECT_EQ(view->valueForKey("tag"), ObjCValue::signedInteger(0));
    EXPECT_EQ(view->valueForKey("contentMode"), ObjCValue::signedInteger(0));

    view->setAccessibilityIdentifier("");
    view->setAlpha(0.3);
    view->setTag(7);
    view->setContentMode(UIViewContentMode::bottomRight);
    view->setFocused(true);
    view->setOpaque(false);
    view->setBackgroundColor(UIColor::whiteColor());
    EXPECT_EQ(view->valueForKey("accessibilityIdentifier"), ObjCValue::text("")) << "empty is not none";
    EXPECT_EQ(view->valueForKey("alpha"), ObjCValue::doubleNumber(0.3));
    EXPECT_EQ(view->valueForKey("tag"), ObjCValue::signedInteger(7));
    EXPECT_EQ(view->valueForKey("contentMode"), ObjCValue::signedInteger(12));
    EXPECT_EQ(view->valueForKey("isFocused"), ObjCValue::boolean(true));
    EXPECT_EQ(view->valueForKey("isOpaque"), ObjCValue::boolean(false));
    EXPECT_EQ(view->valueForKey("backgroundColor").objectValue(), view->backgroundColor());
}

TEST(UIViewKeyValueTest, TintIsInheritedAndNeverNone)
{
    auto root = std::make_shared<UIView>();
    auto middle = std::make_shared<UIView>();
    auto leaf = std::make_shared<UIView>();
    root->addSubview(middle);
    middle->addSubview(leaf);
    EXPECT_EQ(componentsOf(leaf->tintColor()), (CGColor {0, 122.0 / 255, 1, 1}));

    root->setTintColor(UIColor::colorWithRed(1, 0, 0, 1));
    EXPECT_EQ(componentsOf(leaf->tintColor()), (CGColor {1, 0, 0, 1}));
    middle->setTintColor(UIColor::whiteColor());
    EXPECT_EQ(componentsOf(leaf->tintColor()), (CGColor {1, 1, 1, 1}));
    EXPECT_EQ(leaf->valueForKey("tintColor").objectAs<UIColor>(), leaf->tintColor());

    middle->setTintColor(nullptr);
    EXPECT_EQ(componentsOf(leaf->tintColor()), (CGColor {1, 0, 0, 1}));
    leaf->removeFromSuperview();
    EXPECT_EQ(componentsOf(leaf->tintColor()), (CGColor {0, 122.0 / 255, 1, 1}));
}

TEST(UIViewKeyValueTest, TabBarsReadTheirTintAndBarsOfferTheirBarTint)
{
    auto tabBar = std::make_shared<UITabBar>();
    tabBar->setTintColor(UIColor::whiteColor());
    EXPECT_TRUE(tabBar->respondsToSelector("tintColor"));
    EXPECT_EQ(tabBar->valueForKey("tintColor").objectAs<UIColor>(), tabBar->tintColor());
    EXPECT_EQ(componentsOf(tabBar->tintColor()), (CGColor {1, 1, 1, 1}));
    EXPECT_TRUE(tabBar->valueForKey("barTintColor").isNone());
    tabBar->setBarTintColor(UIColor::blackColor());
    EXPECT_EQ(tabBar->valueForKey("barTintColor").objectValue(), tabBar->barTintColor());
    EXPECT_EQ(tabBar->valueForKey("alpha"), ObjCValue::doubleNumber(1)) << "the view keys still answer";

    auto navigationBar = std::make_shared<UINavigationBar>();
    EXPECT_EQ(navigationBar->valueForKey("tintColor").kind(), ObjCValue::Kind::object);
    EXPECT_TRUE(navigationBar->respondsToSelector("barTintColor"));
    EXPECT_FALSE(std::make_shared<UIView>()->respondsToSelector("barTintColor"));
}

TEST(UIViewKeyValueTest, ClassNamesAreThePlatformsOwn)
{
    EXPECT_EQ(std::make_shared<UIView>()->className(), "UIView");
    EXPECT_EQ(std::make_shared<UITabBar>()->className(), "UITabBar");
    EXPECT_EQ(std::make_shared<UINavigationBar>()->className(), "UINavigationBar");
}
