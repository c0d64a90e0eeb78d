#include "viewtree/selection/ViewConverter.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/XMLBuildOption.h"

#include "support/WindowTest.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIButton.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace velmora;

namespace {

struct SelectionState {
    std::optional<std::string> selectedElementId;
    std::int64_t zAxisOffset;
    CGPoint anchorSelectionPoint;

    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

SelectionState stateOf(const ViewConverter& converter)
{
    return {converter.selectedElementId, converter.zAxisOffset, converter.anchorSelectionPoint};
}

std::ostream& operator<<(std::ostream& stream, const SelectionState& state)
{
    return stream << "{" << state.selectedElementId.value_or("none") << ", " << state.zAxisOffset << ", ("
                  << state.anchorSelectionPoint.x << ", " << state.anchorSelectionPoint.y << ")}";
}

bool hasXPath(const XMLSelectionResult& result)
{
    return result.elementJSON && result.elementJSON->contains("xpath");
}

// A converter whose query step can be watched and changed between the query and the lookup.
class InterceptedConverter final : public ViewConverter {
public:
    XMLSelectionResult evaluate(const std::string& xPath, const XMLBuildOption& option,
        const std::shared_ptr<UIView>& root, std::optional<std::int64_t> index) const override
    {
        auto result = ViewConverter::evaluate(xPath, option, root, index);
        if (afterQuery)
            afterQuery(result);
        return result;
    }

    std::function<void(XMLSelectionResult&)> afterQuery;
};

} // namespace

// A window, a full-screen view in it and a button on that view.
class ViewConverterTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        window_->setHidden(false);
        screen_ = std::make_shared<UIView>(CGRectMake(0, 0, 1920, 1080));
        window_->addSubview(screen_);
        button_ = std::make_shared<UIButton>(CGRectMake(100, 200, 300, 100));
        screen_->addSubview(button_);
    }

    void TearDown() override
    {
        button_.reset();
        screen_.reset();
        WindowTest::TearDown();
    }

    std::string idOf(UIView& view) { return velmoraIdentifier(view); }

    std::shared_ptr<UIView> screen_;
    std::shared_ptr<UIButton> button_;
    const CGPoint buttonCentre_ = CGPointMake(250, 250);
};

TEST_F(ViewConverterTest, SelectionStateTable)
{
    const std::string button = idOf(*button_);
    const SelectionState selectedButton {button, NotFound, buttonCentre_};
    const SelectionState lostAnchor {button, NotFound, CGPointZero};
    const CGPoint outside = CGPointMake(5000, 5000);

    struct Row {
        const char* event;
        std::function<void(ViewConverter&)> before;
        std::function<void(ViewConverter&)> event_;
        SelectionState expected;
    };
    const auto selectButton = [&](ViewConverter& converter) {
        converter.selectElement(buttonCentre_, window_);
    };
    const auto none = [](ViewConverter&) {
    };
    const std::vector<Row> rows {
        {"creation", none, none, {std::nullopt, NotFound, CGPointZero}},
        {"found by XPath", none,
            [&](ViewConverter& c) { c.selectElement("//UIButton", window_, std::nullopt); }, selectedButton},
        {"found by point", none, selectButton, selectedButton},
        {"found by identifier", none, [&](ViewConverter& c) { c.selectElementById(button, window_); },
            selectedButton},
        {"nothing found by XPath", selectButton,
            [&](ViewConverter& c) { c.selectElement("//UILabel", window_, std::nullopt); }, lostAnchor},
        {"nothing found by point", selectButton, [&](ViewConverter& c) { c.selectElement(outside, window_); },
            lostAnchor},
        {"nothing found by identifier", selectButton,
            [&](ViewConverter& c) { c.selectElementById("NO-SUCH-VIEW", window_); }, lostAnchor},
        {"no video found", selectButton, [&](ViewConverter& c) { c.selectVideoPlayer(window_); }, lostAnchor},
        {"no root", selectButton, [&](ViewConverter& c) { c.selectElementById(button, nullptr); },
            lostAnchor},
        {"stacking without identifier", none, [&](ViewConverter& c) { c.shiftSelection(-1, window_); },
            {std::nullopt, NotFound, CGPointZero}},
        {"stacking without root", selectButton, [&](ViewConverter& c) { c.shiftSelection(-1, nullptr); },
            selectedButton},
        {"stacking, selection not under the anchor",
            [&](ViewConverter& c) {
                selectButton(c);
                button_->setFrame(CGRectMake(1000, 800, 10, 10));
            },
            [&](ViewConverter& c) { c.shiftSelection(-1, window_); }, selectedButton},
        {"stacking", selectButton, [&](ViewConverter& c) { c.shiftSelection(-1, window_); },
            {button, -1, buttonCentre_}},
    };
    for (const auto& row : rows) {
        button_->setFrame(CGRectMake(100, 200, 300, 100));
        ViewConverter converter;
        row.before(converter);
        row.event_(converter);
        EXPECT_EQ(stateOf(converter), row.expected) << row.event;
    }
}

TEST_F(ViewConverterTest, StackingUnderAndUpperClampsAtTheEndsAndKeepsCounting)
{
    ViewConverter converter;
    const auto selected = converter.selectElement(buttonCentre_, window_);
    EXPECT_EQ(selected.selectedId, idOf(*button_));
    EXPECT_EQ(selected.totalCount, 3);
    EXPECT_TRUE(hasXPath(selected));

    const std::vector<std::pair<std::int64_t, UIView*>> steps {{-1, screen_.get()}, {-1, window_.get()},
        {-1, window_.get()}, {+1, window_.get()}, {+1, screen_.get()}};
    std::int64_t expectedOffset = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto result = converter.shiftSelection(steps[i].first, window_);
        expectedOffset += steps[i].first;
        EXPECT_EQ(result.selectedId, idOf(*steps[i].second)) << "step " << i;
        EXPECT_EQ(result.totalCount, 1) << "step " << i;
        EXPECT_TRUE(hasXPath(result)) << "step " << i;
        EXPECT_EQ(converter.zAxisOffset, expectedOffset) << "step " << i;
        EXPECT_EQ(converter.selectedElementId, idOf(*button_));
        EXPECT_EQ(converter.anchorSelectionPoint, buttonCentre_);
    }
}

TEST_F(ViewConverterTest, StackingWithNothingLeftUnderTheAnchorUndoesTheStep)
{
    ViewConverter converter;
    converter.selectElement(buttonCentre_, window_);
    converter.shiftSelection(-1, window_);
    // Everything moves away from the anchor: the step is undone and the button described again.
    window_->setFrame(CGRectMake(0, 0, 10, 10));
    screen_->setFrame(CGRectMake(0, 0, 10, 10));
    button_->setFrame(CGRectMake(1000, 800, 10, 10));
    const auto result = converter.shiftSelection(-1, window_);
    EXPECT_EQ(converter.zAxisOffset, -1);
    EXPECT_EQ(result.selectedId, idOf(*button_));
}

TEST_F(ViewConverterTest, SelectionByXPathIndexAndRejectedQueries)
{
    const auto first = std::make_shared<UILabel>(CGRectMake(0, 0, 10, 10));
    const auto second = std::make_shared<UILabel>(CGRectMake(0, 20, 10, 10));
    second->setText("Second");
    const auto third = std::make_shared<UILabel>(CGRectMake(0, 40, 10, 10));
    for (const auto& label : {first, second, third})
        screen_->addSubview(label);

    ViewConverter converter;
    const struct {
        std::optional<std::int64_t> index;
        std::optional<std::string> selected;
        std::int64_t totalCount;
    } cases[] {
        {std::nullopt, idOf(*first), 3},
        {1, idOf(*second), 3},
        {2, idOf(*third), 3},
        {3, std::nullopt, 0},
        {-1, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto result = converter.selectElement("UILabel", window_, c.index);
        EXPECT_EQ(result.selectedId, c.selected) << c.index.value_or(-100);
        EXPECT_EQ(result.totalCount, c.totalCount) << c.index.value_or(-100);
        EXPECT_FALSE(hasXPath(result));
    }
    // Described again with all attributes, not only those the query tests.
    const auto described = converter.selectElement("//UILabel[@text]", window_, std::nullopt);
    ASSERT_TRUE(described.elementJSON);
    EXPECT_EQ(described.selectedId, idOf(*second));
    EXPECT_TRUE(described.elementJSON->contains("alpha"));

    const auto rejected = converter.selectElement("//UILabel[", window_, std::nullopt);
    EXPECT_EQ(rejected.errorCode, XMLAdapterError::invalidXPath);
    EXPECT_FALSE(rejected.elementJSON);
    const auto rejectedAtIndex = converter.selectElement("//UILabel[", window_, 2);
    EXPECT_EQ(rejectedAtIndex.errorCode, XMLAdapterError::noError);
    EXPECT_FALSE(rejectedAtIndex.elementJSON);
}

TEST_F(ViewConverterTest, AViewGoneBetweenTheQueryAndTheLookupIsNotFoundWithTheHitCount)
{
    InterceptedConverter converter;
    converter.afterQuery = [&](XMLSelectionResult&) {
        button_->removeFromSuperview();
    };
    const auto result = converter.selectElement("//UIButton", window_, std::nullopt);
    EXPECT_FALSE(result.elementJSON);
    EXPECT_EQ(result.totalCount, 1);
    EXPECT_EQ(converter.selectedElementId, std::nullopt);
}

TEST_F(ViewConverterTest, AHitWithoutIdentifierSelectsNothing)
{
    InterceptedConverter converter;
    converter.afterQuery = [](XMLSelectionResult& result) {
        result.selectedId.reset();
    };
    const auto result = converter.selectElement("//UIButton", window_, std::nullopt);
    EXPECT_FALSE(result.elementJSON);
    EXPECT_EQ(result.totalCount, 0);
    EXPECT_EQ(result.errorCode, XMLAdapterError::noError);
}

TEST_F(ViewConverterTest, PointOutsideEveryElementKeepsTheIdentifierAndDropsTheAnchor)
{
    ViewConverter converter;
    converter.selectElement(buttonCentre_, window_);
    const auto result = converter.selectElement(CGPointMake(-10, -10), window_);
    EXPECT_FALSE(result.elementJSON);
    EXPECT_EQ(result.totalCount, 0);
    EXPECT_EQ(converter.selectedElementId, idOf(*button_));
    // The next step looks for the button at (0, 0), where it is not.
    EXPECT_FALSE(converter.shiftSelection(-1, window_).elementJSON);
    EXPECT_EQ(converter.zAxisOffset, NotFound);
}

TEST_F(ViewConverterTest, VideoPlayerIsTheFirstVideoViewWithoutXPath)
{
    std::vector<std::shared_ptr<UIView>> videos;
    for (int i = 0; i < 2; ++i) {
        auto video = std::make_shared<UIView>(CGRectMake(0, 500.0 + 100 * i, 400, 100));
        video->layer()->addSublayer(std::make_shared<AVPlayerLayer>());
        screen_->addSubview(video);
        videos.push_back(video);
    }
    ViewConverter converter;
    const auto result = converter.selectVideoPlayer(window_);
    EXPECT_EQ(result.selectedId, idOf(*videos[0]));
    EXPECT_EQ(result.totalCount, 1);
    EXPECT_FALSE(hasXPath(result));
    EXPECT_EQ(converter.anchorSelectionPoint, CGPointMake(200, 550));
}

TEST_F(ViewConverterTest, SelectionByIdentifierCarriesTheXPathOfTheElement)
{
    ViewConverter converter;
    const auto result = converter.selectElementById(idOf(*button_), window_);
    ASSERT_TRUE(hasXPath(result));
    // The path finds the button again.
    EXPECT_EQ(
        converter.selectElement((*result.elementJSON)["xpath"].get<std::string>(), window_, std::nullopt)
            .selectedId,
        idOf(*button_));
    EXPECT_FALSE(hasXPath(converter.selectElementById(idOf(*button_), window_, false)));
    EXPECT_EQ(converter.rootViewController(window_), nullptr);
    EXPECT_EQ(converter.rootViewController(nullptr), nullptr);
}
