#pragma once

#include "core/presenter/OverlayView.h"
#include "overlay/OverlayNibs.h"
#include "overlay/OverlayPresenter.h"
#include "overlay/OverlayViewController.h"
#include "overlay/TvOsStyles.h"
#include "overlay/VEBadgeView.h"

#include "support/WindowTest.h"

#include <QuartzCore/CGColor.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

// A presenter drawing over the fixture's window, which the test makes the key window, or takes
// away, by setting window_.
class OverlayTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        presenter = std::make_unique<velmora::OverlayPresenter>(
            std::make_shared<velmora::TvOsStyles>(), velmora::overlayBundle(), [this] { return window_; });
    }
    void TearDown() override
    {
        presenter.reset();
        WindowTest::TearDown();
    }

    velmora::OverlayViewController& controller() const { return *presenter->controller(); }
    const std::shared_ptr<velmora::OverlayView>& root() const { return controller().rootView(); }
    const std::shared_ptr<velmora::VEBadgeView>& badge() const { return controller().badge(); }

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
