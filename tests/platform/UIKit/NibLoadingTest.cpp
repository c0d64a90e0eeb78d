/*
 * Checks loading a nib from a bundle through a builder function registered under its name. The
 * builder makes the view tree, connects the outlet and then wakes the view, which records what it
 * found at that moment. The flag it leaves is read after loading.
 */
#include <Foundation/NSBundle.h>
#include <UIKit/UIView.h>

#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace {

// A nib view whose awakeFromNib reads its outlet, as the overlay's views do.
class BadgeLikeView final : public UIView {
public:
    std::shared_ptr<UIView> title; // outlet
    bool titleWasConnectedWhenAwoken = false;
    void awakeFromNib() override
    {
        // Both halves count: the outlet must be set, and its view must already be a child of this
        // one.
        titleWasConnectedWhenAwoken = title != nullptr && title->superview().get() == this;
    }
};

} // namespace

TEST(NibLoadingTest, BuildersConnectOutletsBeforeAwakeFromNib)
{
    TemporaryDirectory folder;
    const auto bundle = NSBundle::bundleWithPath(folder.path());
    ASSERT_TRUE(bundle);
    bundle->registerNib("Badge", [](const std::shared_ptr<NSObject>&) {
        auto badge = std::make_shared<BadgeLikeView>();
        auto title = std::make_shared<UIView>();
        badge->addSubview(title);
        badge->title = title;
        // The builder makes this call itself, so it has to come after the outlet is set; any
        // earlier and the flag would stay false.
        badge->awakeFromNib();
        return std::vector<std::shared_ptr<NSObject>> {badge};
    });
    const auto objects = bundle->loadNibNamed("Badge", nullptr);
    ASSERT_EQ(objects.size(), 1u);
    const auto badge = std::dynamic_pointer_cast<BadgeLikeView>(objects.front());
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->titleWasConnectedWhenAwoken);
    // A name with no builder gives an empty list.
    EXPECT_TRUE(bundle->loadNibNamed("Missing", nullptr).empty());
}
