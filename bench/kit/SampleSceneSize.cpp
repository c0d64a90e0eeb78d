#include "kit/SampleSceneSize.h"

#include "scene/TVDemoScene.h"

#include <UIKit/UIWindow.h>

std::size_t viewCount(const UIView& view)
{
    std::size_t count = 1;
    for (const auto& child : view.subviews())
        count += viewCount(*child);
    return count;
}

std::size_t posterCountFor(std::size_t views)
{
    static const std::size_t base = [] {
        const auto scene = tvdemo::makeTVDemoScene({.posterCount = 0});
        const auto count = viewCount(*scene.window);
        tvdemo::disconnectTVDemoScene(scene);
        return count;
    }();
    return views > base ? (views - base) / 4 : 0;
}
