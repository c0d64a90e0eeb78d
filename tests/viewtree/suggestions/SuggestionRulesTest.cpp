/*
 * Checks which views the suggestion rules pick, first by asking canBeSuggestedBy and
 * canHaveSuggestedSubviewsBy directly and at the end through a whole ViewConverter build. The
 * fixture walks the window's view tree in pre-order with one SuggestedElementsManager and collects
 * the views the rules accept. That manager remembers the reuse identifiers of cells already
 * suggested, so answers depend on the visiting order and on what the manager holds beforehand. The
 * walk has to run again after a view changes, since the collected list is a snapshot.
 */
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/suggestions/UIView+SuggestableElements.h"

#include "support/ViewBuilding.h"
#include "support/WindowTest.h"
#include "support/agent/HostVideoView.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UINavigationBar.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace velmora;

namespace {

// The inherited constructors take the reuse identifier, which lets addTo pass it on.
class PosterCell final : public UICollectionViewCell {
public:
    using UICollectionViewCell::UICollectionViewCell;
    std::string className() const override { return "PosterCell"; }
};

// No text and empty text are different cases for the rules, so the text is optional. The default
// font is not bold, because a bold one changes the answer for lower-case text.
std::shared_ptr<UILabel> addLabel(const std::shared_ptr<UIView>& parent, std::optional<std::string> text,
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(20))
{
    auto label = addTo<UILabel>(parent);
    label->setText(std::move(text));
    label->setFont(std::move(font));
    return label;
}

// The views a suggestion build would mark, visiting as the builder does: pre-order, and no
// question asked below a view that may not have suggested subviews.
void collectSuggested(const std::shared_ptr<UIView>& view, SuggestedElementsManager& manager,
    std::vector<const UIView*>& suggested)
{
    // Answering also records reuse identifiers in the manager, so of several cells sharing one,
    // the first visited is the one suggested.
    if (canBeSuggestedBy(*view, manager))
        suggested.push_back(view.get());
    // Leaves out the whole subtree, which is why a label inside a cell is not suggested even when
    // its text alone would qualify.
    if (!canHaveSuggestedSubviewsBy(*view, manager))
        return;
    for (const auto& child : view->subviews())
        collectSuggested(child, manager, suggested);
}

} // namespace

class SuggestionRulesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The walk starts at the window, and views below a hidden one are not suggested, so the
        // window itself must be visible.
        window_->setHidden(false);
    }

    // Compares addresses, so two views with equal properties are still told apart.
    bool isSuggested(const UIView* view) const
    {
        return std::find(suggested_.begin(), suggested_.end(), view) != suggested_.end();
    }

    void build()
    {
        suggested_.clear();
        // Without this a second build would find "poster" already known and no longer suggest the
        // first poster.
        manager_.suggestedCells.clear();
        collectSuggested(window_, manager_, suggested_);
    }

    SuggestedElementsManager manager_;
    // Plain pointers that own nothing; they are valid as long as the window's tree or the test
    // keeps the views alive.
    std::vector<const UIView*> suggested_;
};

TEST_F(SuggestionRulesTest, OneSceneOfEveryKind)
{
    const auto content = addTo<UIView>(window_);
    const auto named = addTo<UIView>(content);
    // An identifier that is set but empty still counts as one.
    named->setAccessibilityIdentifier("");
    const auto hiddenNamed = addTo<UIView>(content);
    hiddenNamed->setAccessibilityIdentifier("menu");
    hiddenNamed->setHidden(true);
    // A visible button, which would be suggested elsewhere; only the hidden parent keeps it out.
    const auto insideHidden = addTo<UIButton>(hiddenNamed);
    const auto focused = addTo<UIView>(content);
    focused->setFocused(true);
    const auto hiddenVideo = addTo<UIView>(content);
    // A player layer outweighs being hidden: this view is expected to be suggested, unlike the
    // hidden view with an identifier.
    hiddenVideo->layer()->addSublayer(std::make_shared<AVPlayerLayer>());
    hiddenVideo->setHidden(true);
    const auto hostVideo = addTo<HostVideoView>(content);

    const auto capitals = addLabel(content, "NEW 2027");
    const auto empty = addLabel(content, "");
    const auto noText = addLabel(content, std::nullopt);
    const auto lowerCase = addLabel(content, "Now playing");
    // The last letter is a lower-case delta, so the check for capitals has to know more than
    // ASCII.
    const auto greekLowerCase = addLabel(content, "ΑΒΓ\u03b4");
    const auto boldLowerCase = addLabel(content, "Now playing", UIFont::boldSystemFontOfSize(20));
    const auto namedLowerCase = addLabel(content, "Now playing");
    // Its text and font match lowerCase above, so the identifier alone makes the difference.
    namedLowerCase->setAccessibilityIdentifier("subtitle");
    const auto hiddenCapitals = addLabel(content, "NEW");
    hiddenCapitals->setHidden(true);

    const auto button = addTo<UIButton>(content);
    const auto hiddenButton = addTo<UIButton>(content);
    hiddenButton->setHidden(true);
    const auto field = addTo<UITextField>(content);
    const auto searchBar = addTo<UISearchBar>(content);
    // This field comes with the search bar, which is suggested in its place.
    const auto searchField = searchBar->searchTextField();
    const auto textView = addTo<UITextView>(content);

    // Bars are not suggested themselves but let their buttons be, unless the bar is hidden.
    const auto navigationBar = addTo<UINavigationBar>(content);
    const auto barButton = addTo<UIButton>(navigationBar);
    const auto tabBar = addTo<UITabBar>(content);
    const auto tabButton = addTo<UIButton>(tabBar);
    const auto hiddenTabBar = addTo<UITabBar>(content);
    hiddenTabBar->setHidden(true);
    const auto buttonInHiddenBar = addTo<UIButton>(hiddenTabBar);

    std::vector<std::shared_ptr<PosterCell>> posters;
    for (int i = 0; i < 3; ++i)
        posters.push_back(addTo<PosterCell>(content, std::string("poster")));
    // Capitals would qualify on their own; here the label lies inside a suggested cell.
    const auto labelInCell = addLabel(posters[0], "TITLE");
    // Without a reuse identifier there is nothing to remember, so the cell is suggested and leaves
    // no entry in suggestedCells.
    const auto anonymousCell = addTo<UITableViewCell>(content);
    const auto otherKindCell = addTo<UITableViewCell>(content, std::string("row"));
    const auto hiddenCell = addTo<UITableViewCell>(content, std::string("hidden"));
    hiddenCell->setHidden(true);

    build();

    const std::vector<std::pair<const char*, std::pair<const UIView*, bool>>> cases {
        {"plain view", {content.get(), false}},
        {"empty identifier", {named.get(), true}},
        {"hidden with identifier", {hiddenNamed.get(), false}},
        {"button below a hidden view", {insideHidden.get(), false}},
        {"focused view", {focused.get(), true}},
        {"hidden player layer", {hiddenVideo.get(), true}},
        {"video grabbing", {hostVideo.get(), true}},
        {"capitals and digits", {capitals.get(), true}},
        {"empty text", {empty.get(), true}},
        {"no text", {noText.get(), false}},
        {"lower case", {lowerCase.get(), false}},
        {"lower-case Greek", {greekLowerCase.get(), false}},
        {"bold lower case", {boldLowerCase.get(), true}},
        {"lower case with identifier", {namedLowerCase.get(), true}},
        {"hidden capitals", {hiddenCapitals.get(), false}},
        {"button", {button.get(), true}},
        {"hidden button", {hiddenButton.get(), false}},
        {"text field", {field.get(), true}},
        {"search bar", {searchBar.get(), true}},
        {"field of the search bar", {searchField.get(), false}},
        {"text view", {textView.get(), true}},
        {"navigation bar", {navigationBar.get(), false}},
        {"button on the navigation bar", {barButton.get(), true}},
        {"tab bar", {tabBar.get(), false}},
        {"button on the tab bar", {tabButton.get(), true}},
        {"button on a hidden tab bar", {buttonInHiddenBar.get(), false}},
        {"first poster", {posters[0].get(), true}},
        {"second poster", {posters[1].get(), false}},
        {"third poster", {posters[2].get(), false}},
        {"label inside a cell", {labelInCell.get(), false}},
        {"cell without reuse identifier", {anonymousCell.get(), true}},
        {"cell of another reuse identifier", {otherKindCell.get(), true}},
        {"hidden cell", {hiddenCell.get(), false}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isSuggested(expected.first), expected.second) << name;
    // "hidden" is missing because a cell that is not suggested does not use up its reuse
    // identifier.
    EXPECT_EQ(manager_.suggestedCells, (std::set<std::string> {"poster", "row"}));

    // A later cell of a known reuse identifier is suggested while it is focused.
    posters[1]->setFocused(true);
    // The first poster is still suggested as the first of its kind, the second now for its focus,
    // and the third remains a plain repeat.
    build();
    EXPECT_TRUE(isSuggested(posters[0].get()));
    EXPECT_TRUE(isSuggested(posters[1].get()));
    EXPECT_FALSE(isSuggested(posters[2].get()));
}

TEST_F(SuggestionRulesTest, TextFieldAloneAndDeepInASearchBar)
{
    SuggestedElementsManager manager;
    // The field belongs to no window or parent, so the rule has to answer from the view alone.
    const auto alone = std::make_shared<UITextField>();
    EXPECT_TRUE(canBeSuggestedBy(*alone, manager));
    alone->setHidden(true);
    EXPECT_FALSE(canBeSuggestedBy(*alone, manager));

    const auto searchBar = std::make_shared<UISearchBar>();
    // The wrapper puts the field two levels down, so looking only at its direct parent would miss
    // the search bar.
    const auto wrapper = addTo<UIView>(searchBar);
    const auto deepField = addTo<UITextField>(wrapper);
    EXPECT_FALSE(canBeSuggestedBy(*deepField, manager));
}

TEST_F(SuggestionRulesTest, ImageViewUnderAFocusedAncestorEvenWhenHidden)
{
    SuggestedElementsManager manager;
    const auto cell = std::make_shared<UIView>();
    const auto poster = addTo<UIImageView>(cell);
    poster->setAdjustsImageWhenAncestorFocused(true);
    poster->setHidden(true);
    EXPECT_FALSE(canBeSuggestedBy(*poster, manager));
    // Nothing on the image view changes between the two answers; the focus of its parent alone
    // turns the result, even though the image view stays hidden.
    cell->setFocused(true);
    EXPECT_TRUE(canBeSuggestedBy(*poster, manager));
}

TEST_F(SuggestionRulesTest, RulesAnswerFromAWorkerThroughTheMainThread)
{
    SuggestedElementsManager manager;
    const auto cell = std::make_shared<UITableViewCell>(std::string("row"));
    // Raised after both plain booleans are written, and they are read only after join, so the
    // threads never touch them at the same time.
    std::atomic<int> answers {0};
    // Both start as the opposite of the expected answer, so a value that was never written fails
    // the test.
    bool first = false;
    bool subviews = true;
    std::thread worker([&] {
        first = canBeSuggestedBy(*cell, manager);
        subviews = canHaveSuggestedSubviewsBy(*cell, manager);
        ++answers;
    });
    // Keeps the main thread serving its run loop while the worker asks. Going straight to join
    // would block the main thread that the worker's questions need, and neither would finish.
    runUntil([&] { return answers == 1; });
    worker.join();
    EXPECT_TRUE(first);
    EXPECT_FALSE(subviews);
    EXPECT_EQ(manager.suggestedCells, (std::set<std::string> {"row"}));
}

TEST_F(SuggestionRulesTest, ASuggestionBuildMarksTheFirstCellOfAReuseIdentifierAndNothingInsideIt)
{
    const auto manager = std::make_shared<SuggestedElementsManager>();
    std::vector<std::shared_ptr<PosterCell>> posters;
    for (int i = 0; i < 3; ++i)
        posters.push_back(addTo<PosterCell>(window_, std::string("poster")));
    addLabel(posters[0], "TITLE");

    ViewConverter converter;
    // The manager is shared with the converter, which fills proposableElements during the build,
    // so it can be inspected afterwards.
    const auto tree = converter.buildXML(*window_, XMLBuildOption::suggestions(), manager);
    ASSERT_TRUE(tree);
    EXPECT_EQ(manager->proposableElements, (std::set<std::string> {velmoraIdentifier(*posters[0])}));
    const auto hits = tree->evaluate("//*[@isSuggested = \"true\"]");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].selectedId, velmoraIdentifier(*posters[0]));
    // Tests for the attribute's presence and not its value, so even an isSuggested of "false" on
    // the label would fail.
    EXPECT_EQ(tree->evaluate("//UILabel[@isSuggested]").size(), 0u);
}
