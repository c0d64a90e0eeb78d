/*
 * Checks how a control's state is built from its flags, which views may take focus, and how a
 * button manages its title label. The label joins the view tree with the first title and stays
 * from then on, so layout has to cope both with no label and with one whose title was removed.
 */
#include <UIKit/UIButton.h>
#include <UIKit/UIControl.h>
#include <UIKit/UILabel.h>

#include <gtest/gtest.h>

TEST(UIControlTest, StateFollowsTheFlagsAndFocus)
{
    struct Case {
        bool enabled;
        bool highlighted;
        bool selected;
        bool focused;
        UIControlState state;
    };
    // The flags combine as bits: highlighted 1, disabled 2, selected 4 and focused 8. The last row
    // sets all four, 1 + 2 + 4 + 8 = 15; the enabled column works in reverse, as only false adds a
    // bit.
    const Case cases[] = {
        {true, false, false, false, UIControlStateNormal},
        {true, true, false, false, UIControlStateHighlighted},
        {false, false, false, false, UIControlStateDisabled},
        {true, false, true, false, UIControlStateSelected},
        {true, false, false, true, UIControlStateFocused},
        {true, true, false, true, UIControlStateHighlighted | UIControlStateFocused},
        {false, true, true, true, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << ", highlighted " << c.highlighted
                                        << ", selected " << c.selected << ", focused " << c.focused);
        const auto button = std::make_shared<UIButton>();
        button->setEnabled(c.enabled);
        button->setHighlighted(c.highlighted);
        button->setSelected(c.selected);
        // Focus is set directly, so even the disabled button of the last row reports it;
        // canBecomeFocused does not stand in the way.
        button->setFocused(c.focused);
        EXPECT_EQ(button->state(), c.state);
        EXPECT_EQ(button->valueForKey("state"), ObjCValue::unsignedInteger(c.state));
        EXPECT_EQ(button->valueForKey("isEnabled"), ObjCValue::boolean(c.enabled));
    }
}

TEST(UIControlTest, OnlyEnabledControlsTakeFocus)
{
    const auto control = std::make_shared<UIControl>();
    EXPECT_TRUE(control->canBecomeFocused());
    control->setEnabled(false);
    EXPECT_FALSE(control->canBecomeFocused());
    // Labels and plain views are enabled by nature but refuse focus, so the ability comes with the
    // control type.
    EXPECT_FALSE(std::make_shared<UILabel>()->canBecomeFocused());
    EXPECT_FALSE(std::make_shared<UIView>()->canBecomeFocused());
}

TEST(UIControlTest, AButtonShowsItsTitleInItsLabel)
{
    const auto button = std::make_shared<UIButton>(CGRectMake(0, 0, 200, 60));
    EXPECT_TRUE(button->subviews().empty()) << "no title, no label in the tree";
    button->setTitle(std::nullopt);
    // Marking the layout as needed makes the pass below really run, even though nothing else
    // changed.
    button->setNeedsLayout();
    button->layoutIfNeeded();
    EXPECT_TRUE(button->subviews().empty()) << "nor after a layout pass";
    // With no title there is nothing to measure, so neither direction has a natural size. Once a
    // title is set, the label's own size is passed on.
    EXPECT_EQ(button->intrinsicContentSize(), CGSizeMake(UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric));

    button->setTitle("Play");
    EXPECT_EQ(button->currentTitle(), "Play");
    ASSERT_EQ(button->subviews().size(), 1u);
    EXPECT_EQ(button->subviews()[0], button->titleLabel());
    EXPECT_EQ(button->titleLabel()->text(), "Play");
    // The label already fills the button although no layout pass was requested after setTitle.
    EXPECT_EQ(button->titleLabel()->frame(), button->bounds());
    EXPECT_EQ(button->titleLabel()->textAlignment(), NSTextAlignment::center);
    EXPECT_EQ(button->intrinsicContentSize(), button->titleLabel()->intrinsicContentSize());

    button->setFrame(CGRectMake(0, 0, 300, 80));
    button->layoutIfNeeded();
    EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(0, 0, 300, 80));

    button->setTitle(std::nullopt);
    // The resize after clearing the title shows that the empty label is still laid out with the
    // button.
    button->setFrame(CGRectMake(0, 0, 100, 40));
    button->layoutIfNeeded();
    ASSERT_EQ(button->subviews().size(), 1u) << "a label that joined stays";
    EXPECT_EQ(button->titleLabel()->frame(), button->bounds());
}
