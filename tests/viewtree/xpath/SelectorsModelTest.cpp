#include "viewtree/xpath/SelectorsModel.h"

#include "support/WindowTest.h"
#include "support/agent/LogCapture.h"

#include "XPathTestDocument.h"

#include <UIKit/UILabel.h>
#include <UIKit/UITextField.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace velmora;
using nlohmann::json;

TEST(SelectorsModelTest, BuildsTheXPathOfEachSelectorsObject)
{
    struct Case {
        json selectors;
        std::string xPath;
    };
    const Case cases[] = {
        {json::object(), "//*"},
        {{{"xpath", "//UILabel"}, {"text", "Play"}},
            R"(//UILabel[(@text = "Play" or @placeholder = "Play")])"},
        {{{"text", "   "}}, "//*"},
        {{{"text", "\n Play\t"}}, R"(//*[(@text = "Play" or @placeholder = "Play")])"},
        {{{"position", "10"}}, "//*"},
        {{{"position", ""}}, "//*"},
        {{{"position", "10,20,30"}}, "//*[@left = 10 and @top = 20]"},
        {{{"position", ",10,,20"}}, "//*[@left = 10 and @top = 20]"},
        {{{"position", "-1.5,.5"}}, "//*[@left = -1.5 and @top = .5]"},
        {{{"size", "100, 50"}}, "//*[@width = 100 and @height =  50]"},
        {{{"video", true}}, R"(//*[@name = "VideoPlayer"])"},
        {{{"video", false}}, "//*"},
        {{{"color", "rgb(255, 0, 0)"}}, R"x(//*[@*="rgba(255,0,0,1.0)"])x"},
        {{{"color", "#0000FF80"}}, R"x(//*[@*="rgba(0,0,255,0.5019607843137255)"])x"},
        {{{"color", "red"}}, "//*"},
        {{{"attributes", "tagInt=3"}, {"text", "A"}},
            R"(//*[@tagInt=3 and (@text = "A" or @placeholder = "A")])"},
        {{{"xpath", "//UIButton"}, {"attributes", "text='Play', tagInt=3"}},
            "//UIButton[@text='Play' and @tagInt=3]"},
        // Values of another kind add nothing.
        {{{"xpath", 5}, {"text", 5}, {"video", "true"}, {"attributes", 3}, {"size", json::array({1, 2})},
             {"color", 255}},
            "//*"},
        // Pieces that are not numbers could add a condition of their own; they give none.
        {{{"position", "1 or 1=1,2"}}, "//*"},
        {{{"size", "100,50]|//*[1"}}, "//*"},
        {{{"size", "1e3,2"}}, "//*"},
        {{{"css", "div"}, {"ifMultipleFoundReturn", 2}}, "//*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selectors.dump());
        const SelectorsModel model(c.selectors);
        EXPECT_EQ(model.xPath(), c.xPath);
        EXPECT_EQ(model.selectors(), c.selectors);
    }
}

TEST(SelectorsModelTest, LogsUnknownKeysButNotCss)
{
    LogCapture capture;
    EXPECT_EQ(SelectorsModel(json {{"css", "div"}}).xPath(), "//*");
    EXPECT_TRUE(capture.messages().empty());

    EXPECT_EQ(SelectorsModel(json {{"label", "Play"}, {"css", "div"}}).xPath(), "//*");
    EXPECT_EQ(capture.messages(), std::vector<std::string> {"Unknown selector label"});
    EXPECT_EQ(capture.entries().front().level, LogLevel::error);
}

TEST(SelectorsModelTest, ReturnIndexComesFromAnIntegralNumberOnly)
{
    constexpr auto lowest = std::numeric_limits<std::int64_t>::min();
    constexpr auto highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        json value;
        std::optional<std::int64_t> index;
    };
    const Case cases[] = {
        {2, 1},
        {1, 0},
        {0, -1},
        {-3, -4},
        {2.0, 1},
        {"2", std::nullopt},
        {2.5, std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        // Beyond 64 bits the index saturates: no tree has that many hits, nor a negative one.
        {lowest, lowest},
        {std::numeric_limits<std::uint64_t>::max(), highest},
        {1e30, highest},
        {-1e30, lowest},
        {-9223372036854775808.0, lowest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(SelectorsModel(json {{"ifMultipleFoundReturn", c.value}}).xPathReturnIdx(), c.index);
    }
    EXPECT_EQ(SelectorsModel(json::object()).xPathReturnIdx(), std::nullopt);
    EXPECT_EQ(SelectorsModel(json::array({1})).xPath(), "//*");
}

TEST(SelectorsModelTest, AttributeTestsAreCutAtCommasOutsideQuotedValues)
{
    struct Case {
        std::string attributes;
        std::string tests;
    };
    const Case cases[] = {
        {"text='Play', tagInt=3", "@text='Play' and @tagInt=3"},
        {"name=a,b", "@name=a,b"},
        {" @tagInt=3 ", "@tagInt=3"},
        {"   ", ""},
        {"a=1,", "@a=1"},
        {"a=\"x\" ,\n b=2", "@a=\"x\" and @b=2"},
        // A comma inside a quoted value is part of it.
        {"name='1,2'", "@name='1,2'"},
        {"name=\"1, 'a', 2\", tagInt=4", "@name=\"1, 'a', 2\" and @tagInt=4"},
    };
    const SelectorsModel model(json::object());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(model.normalizeStringified(c.attributes), c.tests);
    }
}

// Labels and a text field as the view-tree XML holds them: "text" and "placeholder" encoded.
class SelectorsModelOverViewsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const char* text : {"Play", "it's", "Tom & Jerry", R"(say "hi")", "'Play'", "<b>"})
            addLabel(text);
        auto field = std::make_shared<UITextField>();
        field->setPlaceholder("Search & find");
        window_->addSubview(field);
    }
    void addLabel(const std::string& text)
    {
        auto label = std::make_shared<UILabel>();
        label->setText(text);
        window_->addSubview(label);
    }

    // How many elements the XPath of selectors finds in the window.
    std::optional<std::size_t> hits(const json& selectors)
    {
        return XPathTestDocument::fromViews(*window_).countSelectedBy(SelectorsModel(selectors).xPath());
    }
};

TEST_F(SelectorsModelOverViewsTest, TextFindsTheLabelThatShowsIt)
{
    for (const char* text : {"Play", "it's", "Tom & Jerry", R"(say "hi")", "<b>", "Search & find"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(hits(json {{"text", text}}), 1u);
    }
    // A text the server has put between single quotes already means the text inside them.
    EXPECT_EQ(hits(json {{"text", "'Play'"}}), 1u);
}

TEST_F(SelectorsModelOverViewsTest, TextsThatLookLikeConditionsFindNothing)
{
    for (const char* text : {"'a' or '1'='1", "x\" or \"1\"=\"1", "x') or ('1'='1", "x\"] | //*[\"1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(hits(json {{"text", text}}), 0u);
    }
    EXPECT_EQ(hits(json {{"text", "Play"}, {"position", "1 or 1=1,2"}}), 1u);
}
