#include "viewtree/xpath/XPathSelector.h"
#include "viewtree/xpath/NullXPathSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmora;

TEST(XPathSelectorTest, CollapsesRunsOfSlashesOutsideLiteralsOnly)
{
    struct Case {
        std::string path;
        std::string stored;
    };
    const Case cases[] = {
        {"/UIWindow////UIView", "/UIWindow//UIView"},
        {"///UIView", "//UIView"},
        {"//UIView/UILabel", "//UIView/UILabel"},
        {R"(//*///UILabel[@accessibilityIdentifier = "a///b"])",
            R"(//*//UILabel[@accessibilityIdentifier = "a///b"])"},
        {R"(//UICell[@reuseId = concat('x///"',"'///")]///UIView)",
            R"(//UICell[@reuseId = concat('x///"',"'///")]//UIView)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(XPathSelector(c.path, {}).path(), c.stored);
    }
}

TEST(XPathSelectorTest, ComponentsBeginWithASlash)
{
    const XPathSelector selector("/UIWindow", {"UIView", "/UILabel", "//*"});
    EXPECT_EQ(selector.components(), (std::vector<std::string> {"/UIView", "/UILabel", "//*"}));
    EXPECT_EQ(selector.visiblePath(), "/UIView/UILabel//*");
    const NullXPathSelector empty;
    EXPECT_EQ(empty.path(), "");
    EXPECT_TRUE(empty.components().empty());
}

TEST(XPathSelectorTest, LastComponentsWriteContainerStepsAsDescendantSteps)
{
    const XPathSelector window("/UIWindow", {"/UIWindow"});
    EXPECT_EQ(window.path(2), "/UIWindow");

    const XPathSelector plain(
        "/UIWindow/UITransitionView/UIView", {"/UIWindow", "/UITransitionView", "/UIView"});
    EXPECT_EQ(plain.path(2), "//UIView");
    EXPECT_EQ(plain.path(3), "/UIWindow//UIView");

    for (const char* container : {"/UILayoutContainerView", "/_UITransitionView[2]",
             "/UITableViewWrapperView", "/UITableViewCellContentView"}) {
        SCOPED_TRACE(container);
        EXPECT_TRUE(XPathSelector::isExceptionComponent(container));
        EXPECT_EQ(XPathSelector("", {"/UIView", container}).path(2), "/UIView/");
    }
    EXPECT_FALSE(XPathSelector::isExceptionComponent("/UINavigationTransitionView"));
    EXPECT_FALSE(XPathSelector::isExceptionComponent("/UIViewControllerWrapperView"));
}
