#pragma once

#include "core/presenter/OverlayView.h"
#include "overlay/OverlayNibs.h"
#include "overlay/OverlayPresenter.h"
#include "overlay/OverlayViewController.h"
#include "overlay/TvOsStyles.h"
#include "overlay/VEBadgeView.h"

#include "support/RunLoopTest.h"

#include <QuartzCore/CGColor.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

// A presenter drawing over a 1920 by 1080 window that the test makes the key window, or takes
// away, by setting window.
class OverlayTest : public RunLoopTest {
protected:
    void SetUp() override
    {
        RunLoopTest::SetUp();
        window = std::make_shared<UIWindow>(CGRectMake(0, 0, 1920, 1080));
        presenter = std::make_unique<velmora::OverlayPresenter>(
            std::make_shared<velmora::TvOsStyles>(), velmora::overlayBundle(), [this] { return window; });
    }
    void TearDown() override
    {
        presenter.reset();
        window.reset();
        RunLoopTest::TearDown();
    }

    velmora::OverlayViewController& controller() const { return *presenter->controller(); }
    const std::shared_ptr<velmora::OverlayView>& root() const { return controller().rootView(); }
    const std::shared_ptr<velmora::VEBadgeView>& badge() const { return controller().badge(); }

    std::shared_ptr<UIWindow> window;
    std::unique_ptr<velmora::OverlayPresenter> presenter;
};

// Whether color is 0xRRGGBB at alpha, to within rounding to 1/255.
inline ::testing::AssertionResult isColor(const CGColor& color, std::uint32_t rgb, double alpha = 1)
{
    const auto near = [](double value, double expected) {
        return std::abs(value - expected) < 0.5 / 255;
    };
    const double red = ((rgb >> 16) & 0xFF) / 255.0;
    const double green = ((rgb >> 8) & 0xFF) / 255.0;
    const double blue = (rgb & 0xFF) / 255.0;
    if (near(color.red, red) && near(color.green, green) && near(color.blue, blue)
        && near(color.alpha, alpha))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rgba(" << color.red * 255 << ", " << color.green * 255 << ", "
                                         << color.blue * 255 << ", " << color.alpha << ")";
}
