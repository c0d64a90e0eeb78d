#pragma once

#include <QuartzCore/CGColor.h>
#include <UIKit/UIColor.h>

#include <gtest/gtest.h>

#include <memory>

/// The colour's components; all -1 for no colour. A colour the platform cannot express as
/// components fails the test.
inline CGColor componentsOf(const std::shared_ptr<UIColor>& color)
{
    CGColor components {-1, -1, -1, -1};
    if (color) {
        EXPECT_TRUE(color->getRed(components.red, components.green, components.blue, components.alpha));
    }
    return components;
}
