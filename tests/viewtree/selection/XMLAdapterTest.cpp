/*
 * Checks XPath queries over small element trees built in memory: which hits come back, what each
 * carries, and what a failing query gives. The helpers build a tree of XMLElement nodes, an
 * XMLAdapter takes its root, and the tests ask it through evaluate, perform, shiftNode or
 * elementNodeOffset; only the last test calls elementFrame without a tree. evaluate and shiftNode
 * report a bad XPath inside their result, while perform throws. Expected orders and offsets follow
 * from the document order in which the helpers add children.
 */
#include "viewtree/selection/XMLAdapter.h"
#include "core/commands/NotFound.h"
#include "viewtree/attributes/XMLTextEncoding.h"
#include "viewtree/selection/XMLAdapterFailure.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include "support/agent/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// Children are appended in argument order, and that order is the document order the expected hits
// rely on.
std::shared_ptr<XMLElement> element(const std::string& name, XMLAttributeMap attributes,
    std::vector<std::shared_ptr<XMLElement>> children = {})
{
    auto node = std::make_shared<XMLElement>(name, std::move(attributes));
    for (auto& child : children)
        node->addChild(std::move(child));
    return node;
}

// window (w) > view (v) > three labels (a, b, c), and a button (x) beside the view.
std::shared_ptr<XMLElement> sampleTree()
{
    return element("UIWindow", {{"_id", "w"}},
        {element("UIView", {{"_id", "v"}},
             {
                 element(
                     "UILabel", {{"_id", "a"}, {"text", "one"}, {"leftAbsolute", "10.5"}, {"width", "4"}}),
                 element("UILabel", {{"_id", "b"}, {"text", "two"}}),
                 element("UILabel", {{"_id", "c"}, {"text", "three"}}),
             }),
            element("UIButton", {{"_id", "x"}})});
}

// A chain of levels elements, the deepest with "_id" "deepest".
std::shared_ptr<XMLElement> chain(std::size_t levels)
{
    // Built from the inside out: chain(3) starts with "deepest", wraps it in "1" and then in "2",
    // which becomes the root. The identifiers are all different, so a set of ancestors loses none
    // of them.
    auto node = element("UIView", {{"_id", "deepest"}});
    for (std::size_t level = 1; level < levels; ++level)
        node = element("UIView", {{"_id", std::to_string(level)}}, {node});
    return node;
}

} // namespace

TEST(XMLAdapterTest, HitsComeInDocumentOrderWithTheirCountAndAncestors)
{
    XMLAdapter adapter(sampleTree());
    const auto results = adapter.evaluate("//UILabel");
    // Stops the test on a wrong size, since the loop below indexes the three expected identifiers
    // by the result's position.
    ASSERT_EQ(results.size(), 3u);
    const std::vector<std::string> identifiers {"a", "b", "c"};
    for (std::size_t index = 0; index < results.size(); ++index) {
        EXPECT_EQ(results[index].selectedId, identifiers[index]);
        // The count is that of the whole query, repeated on each hit.
        EXPECT_EQ(results[index].totalCount, 3);
        EXPECT_EQ(results[index].errorCode, XMLAdapterError::noError);
        // Holds the ancestors only, without the hit itself, and as a set says nothing about their
        // order.
        EXPECT_EQ(results[index].parentsIds, (std::set<std::string> {"w", "v"}));
    }
    // Numeric attributes come back as JSON numbers ("10.5" as 10.5, "4" as 4.0), while text stays
    // a string.
    EXPECT_EQ(results[0].elementJSON,
        (JSONObject {{"_id", "a"}, {"text", "one"}, {"leftAbsolute", 10.5}, {"width", 4.0}}));
    // The label has no topAbsolute and no height, so both read as 0.
    EXPECT_EQ(results[0].elementFrame, (CGRect {{10.5, 0}, {4, 0}}));
    EXPECT_TRUE(adapter.hasTempXMLDocument());
}

TEST(XMLAdapterTest, FailuresGiveTheirResultsAndLogLines)
{
    struct Case {
        const char* name;
        std::shared_ptr<XMLElement> tree;
        std::string xPath;
        std::size_t results; // of evaluate()
        bool invalid;
        std::size_t errorLines;
    };
    // Three outcomes are told apart. An XPath that can't be answered gives one result carrying the
    // error, plus two error lines; a valid one that selects no element gives an empty list and
    // logs no error; a null tree gives an empty list and one error line. TooDeep is a single level
    // over the limit.
    const std::vector<Case> cases {
        {"SyntaxError", sampleTree(), "//UILabel[", 1, true, 2},
        {"UnknownFunction", sampleTree(), "//*[velmora()]", 1, true, 2},
        {"NoHits", sampleTree(), "//UISlider", 0, false, 0},
        {"NumberValue", sampleTree(), "count(//UILabel)", 0, false, 0},
        {"AttributeNodes", sampleTree(), "//@text", 0, false, 0},
        {"TextNodes", sampleTree(), "//text()", 0, false, 0},
        {"NamespaceNodes", sampleTree(), "//namespace::*", 0, false, 0},
        {"DocumentNode", sampleTree(), "/UIWindow/..", 0, false, 0},
        {"TooDeep", chain(viewTreeDepthLimit + 1), "//*", 1, true, 2},
        {"NoElement", nullptr, "//*", 0, false, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Made anew in each round and ahead of the adapter, so lines logged while the adapter is
        // built count for this case and those of earlier cases don't.
        const LogCapture capture;
        XMLAdapter adapter(testCase.tree);
        const auto results = adapter.evaluate(testCase.xPath);
        // Has to be an ASSERT: results[0] is read below whenever the case is invalid.
        ASSERT_EQ(results.size(), testCase.results);
        if (testCase.invalid) {
            EXPECT_EQ(results[0].errorCode, XMLAdapterError::invalidXPath);
            EXPECT_EQ(results[0].totalCount, 0);
            EXPECT_FALSE(results[0].elementJSON);
            EXPECT_FALSE(results[0].selectedId);
        }
        std::size_t errorLines = 0;
        for (const auto& entry : capture.entries())
            errorLines += entry.level == LogLevel::error;
        EXPECT_EQ(errorLines, testCase.errorLines);
    }
}

TEST(XMLAdapterTest, AFailureIsDescribedWithTheLibraryCode)
{
    const LogCapture capture;
    XMLAdapter adapter(sampleTree());
    // The same XPath given to evaluate yields an invalidXPath result instead of an exception.
    EXPECT_THROW((void)adapter.perform("//UILabel["), XMLAdapterFailure);
    const auto messages = capture.messages();
    ASSERT_FALSE(messages.empty());
    // rfind with position 0 can only match at the start, so this is a prefix check and the rest of
    // the message is left open.
    EXPECT_EQ(messages.back().rfind("XMLAdapter can't build XMLDocument: libxml2 error 12", 0), 0u)
        << messages.back();
}

TEST(XMLAdapterTest, OnlyElementNodesCountAsHits)
{
    XMLAdapter adapter(sampleTree());
    // The parents of the three text attributes are the three labels, and the button makes four.
    // Text nodes would not add to the count.
    const auto results = adapter.evaluate("//@text/.. | //text() | //UIButton");
    ASSERT_EQ(results.size(), 4u);
    for (const auto& result : results)
        EXPECT_EQ(result.totalCount, 4);
}

TEST(XMLAdapterTest, WorkIsBoundedPerEvaluation)
{
    std::vector<std::shared_ptr<XMLElement>> views;
    for (int index = 0; index < 10'000; ++index)
        views.push_back(element("UIView", {{"_id", std::to_string(index)}, {"left", "1.0"}}));
    XMLAdapter adapter(element("UIWindow", {{"_id", "w"}}, std::move(views)));
    // The predicate counts all 10,001 elements once for each of the 10,001 candidates, about 100
    // million visits. The query is valid XPath, yet running over the allowance is reported as
    // invalidXPath.
    const auto unbounded = adapter.evaluate("//*[count(//*) > 0]");
    ASSERT_EQ(unbounded.size(), 1u);
    EXPECT_EQ(unbounded[0].errorCode, XMLAdapterError::invalidXPath);
    // Several point-sized queries in a row on the same adapter each get the whole allowance.
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(adapter.evaluate("//UIView[@left = 1.0 and @_id = '9999']").size(), 1u);
    // Distance 0 stays on the last of the 10,000 hits, which was created with index 9999.
    EXPECT_EQ(adapter.shiftNode("//UIView[@left = 1.0]", 0, false).selectedId, "9999");
}

TEST(XMLAdapterTest, TheDeepestAnswerableTreeIsParsedWhole)
{
    XMLAdapter adapter(chain(viewTreeDepthLimit));
    const auto results = adapter.evaluate("//*[@_id = 'deepest']");
    ASSERT_EQ(results.size(), 1u);
    // Each level but the deepest is an ancestor, hence the limit minus one.
    EXPECT_EQ(results[0].parentsIds.size(), viewTreeDepthLimit - 1);
}

TEST(XMLAdapterTest, ShiftingStepsFromTheLastHitAndIsClamped)
{
    // Distance 0 means the last hit and negative distances step back towards the first. Beyond
    // either end the result sticks to that end: -100 gives "a" and 5 gives "c". Adding INT64_MAX
    // to the last index, 2, would not fit in 64 bits, so the clamp must hold there too.
    const std::vector<std::pair<std::int64_t, std::string>> cases {
        {0, "c"},
        {-1, "b"},
        {-2, "a"},
        {-100, "a"},
        {5, "c"},
        {INT64_MIN, "a"},
        {INT64_MAX, "c"},
    };
    XMLAdapter adapter(sampleTree());
    for (const auto& [distance, identifier] : cases) {
        const auto result = adapter.shiftNode("//UILabel", distance, false);
        EXPECT_EQ(result.selectedId, identifier) << distance;
        EXPECT_EQ(result.totalCount, 3);
        EXPECT_EQ(result.parentsIds, (std::set<std::string> {"w", "v"}));
    }
    // Without a hit there is still a result object, only with no element in it.
    EXPECT_FALSE(adapter.shiftNode("//UISlider", 0, true).elementJSON);
    EXPECT_EQ(adapter.shiftNode("//UILabel[", 0, true).errorCode, XMLAdapterError::invalidXPath);
}

TEST(XMLAdapterTest, OffsetsCountBackFromTheLastHitAndUndoAShift)
{
    XMLAdapter adapter(sampleTree());
    EXPECT_EQ(adapter.elementNodeOffset("c", "//UILabel"), 0);
    EXPECT_EQ(adapter.elementNodeOffset("a", "//UILabel"), 2);
    // The button is in the tree but not among the hits of this XPath, which counts as not found.
    EXPECT_EQ(adapter.elementNodeOffset("x", "//UILabel"), NotFound);
    EXPECT_EQ(adapter.elementNodeOffset("a", "//UILabel["), NotFound);
    // "b" is one before the last hit, so its offset is 1, and a shift by -1 leads back to it.
    EXPECT_EQ(
        adapter.shiftNode("//UILabel", -adapter.elementNodeOffset("b", "//UILabel"), false).selectedId, "b");
    EXPECT_EQ(XMLAdapter(nullptr).elementNodeOffset("a", "//*"), NotFound);
}

TEST(XMLAdapterTest, AnXPathComesBackAsItWasGenerated)
{
    const std::string xPath = "//UILabel[@text = \"Tom &amp; Jerry\" and @name = '<b>']";
    // The XPath is encoded before it becomes an attribute value, because it holds quotes, an
    // ampersand and angle brackets. The JSON must give back the text from before that encoding,
    // including its literal "&amp;".
    XMLAdapter adapter(element("UIWindow", {{"_id", "w"}},
        {element("UILabel",
            {{"_id", "l"}, {"XPath", xmlAttributeEncoded(xPath)}, {"isSuggested", "true"}, {"alpha", "1.0"},
                {"isFocused", "false"}})}));
    const auto results = adapter.evaluate("//*[@isSuggested = 'true']");
    ASSERT_EQ(results.size(), 1u);
    // The XPath attribute appears under the key "xpath", isFocused becomes a boolean, and
    // isSuggested is left out although the query has just matched on it.
    EXPECT_EQ(results[0].elementJSON,
        (JSONObject {{"_id", "l"}, {"xpath", xPath}, {"alpha", 1.0}, {"isFocused", false}}));
    EXPECT_EQ(adapter.children().size(), 0u);
    // An adapter made directly from the label's element gives the same JSON as the hit found by
    // the query.
    EXPECT_EQ(XMLAdapter(adapter.xml()->children()[0]).elementJSON(), results[0].elementJSON);
}

TEST(XMLAdapterTest, FramesAreReadAsSinglePrecisionNumbers)
{
    // "none" is no number and reads as 0, just as the missing width does.
    EXPECT_EQ(elementFrame({{"leftAbsolute", "10.5"}, {"topAbsolute", "none"}, {"height", "20"}}),
        (CGRect {{10.5, 0}, {0, 20}}));
    // 0.1 has no exact binary form, so the float widened to double differs from the double 0.1.
    // The value 10.5 above is exact in both and could not show this.
    EXPECT_EQ(elementFrame({{"width", "0.1"}}).size.width, static_cast<double>(0.1f));
}
