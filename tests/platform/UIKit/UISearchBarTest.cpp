/*
 * Exercises the search bar, which keeps its text in an inner text field, and the delegate objects
 * of both. The delegates answer respondsToSelector according to the methods they override, and
 * record their calls so that a test can prove silence as well as activity. The bar and its field
 * hold separate delegates, and the field joins the bar in a window or on first use.
 */
#include <UIKit/UISearchBar.h>
#include <UIKit/UISearchBarDelegate.h>
#include <UIKit/UISearchBarDelegateObject.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextFieldDelegateObject.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records the calls of both kinds of delegate.
class RecordingDelegate final
    : public UISearchBarDelegateObject<RecordingDelegate, UITextFieldDelegateObject<RecordingDelegate>> {
public:
    // Overriding a method is what makes the matching selector answered; nothing here registers it
    // by name.
    bool searchBar(UISearchBar&, NSRange, const std::string& text) override
    {
        calls.push_back("bar change " + text);
        return true;
    }
    void searchBarTextDidChange(UISearchBar&, const std::string& text) override
    {
        calls.push_back("bar did change " + text);
    }
    bool textField(UITextField&, NSRange, const std::string& text) override
    {
        calls.push_back("field change " + text);
        return true;
    }

    // One list for both roles, with a "bar" or "field" prefix to tell which of them was called.
    std::vector<std::string> calls;
};

// Overrides a single method, so the other bar selectors must be refused. The empty body is enough
// for the selector to count as implemented.
class EndingOnly final : public UISearchBarDelegateObject<EndingOnly> {
public:
    void searchBarTextDidEndEditing(UISearchBar&) override { }
};

} // namespace

TEST(UISearchBarTest, DelegatesRespondOnlyToTheMethodsTheyImplement)
{
    const auto both = std::make_shared<RecordingDelegate>();
    EXPECT_TRUE(both->respondsToSelector("searchBar:shouldChangeTextInRange:replacementText:"));
    EXPECT_TRUE(both->respondsToSelector("searchBar:textDidChange:"));
    // Neither this method nor textFieldShouldClear is overridden, so both are refused although the
    // base classes know them.
    EXPECT_FALSE(both->respondsToSelector("searchBarTextDidEndEditing:"));
    EXPECT_TRUE(both->respondsToSelector("textField:shouldChangeCharactersInRange:replacementString:"));
    EXPECT_FALSE(both->respondsToSelector("textFieldShouldClear:"));

    const auto ending = std::make_shared<EndingOnly>();
    EXPECT_FALSE(ending->respondsToSelector("searchBar:shouldChangeTextInRange:replacementText:"));
    EXPECT_FALSE(ending->respondsToSelector("searchBar:textDidChange:"));
    EXPECT_TRUE(ending->respondsToSelector("searchBarTextDidEndEditing:"));

    const auto bar = std::make_shared<UISearchBar>();
    // Not const, because the test resets it below. This is the one strong reference, so the reset
    // destroys the delegate.
    auto delegate = std::make_shared<EndingOnly>();
    bar->setDelegate(delegate);
    EXPECT_EQ(bar->delegate(), delegate);
    delegate.reset();
    EXPECT_EQ(bar->delegate(), nullptr) << "held weakly: gone after release";
}

TEST(UISearchBarTest, TheTextLivesInAnInnerFieldWithADelegateOfItsOwn)
{
    const auto window = std::make_shared<UIWindow>(CGRectMake(0, 0, 400, 200));
    const auto bar = std::make_shared<UISearchBar>(CGRectMake(0, 0, 300, 60));
    // Adding the bar to a window is enough to give it its field; no text or placeholder is set
    // first.
    window->addSubview(bar);
    // Has to stop the test on failure, because the next statement indexes the first subview.
    ASSERT_EQ(bar->subviews().size(), 1u) << "a bar in a window has its field";
    const auto field = std::dynamic_pointer_cast<UITextField>(bar->subviews()[0]);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->className(), "UISearchBarTextField");
    EXPECT_EQ(bar->searchTextField(), field);
    EXPECT_EQ(field->frame(), CGRectMake(0, 0, 300, 60));

    // Two recorders of the same type, one per role, so a call sent to the wrong delegate would
    // show in the wrong list.
    const auto barDelegate = std::make_shared<RecordingDelegate>();
    const auto fieldDelegate = std::make_shared<RecordingDelegate>();
    bar->setDelegate(barDelegate);
    EXPECT_EQ(field->delegate(), nullptr) << "the bar's delegate is not the field's";
    field->setDelegate(fieldDelegate);

    // Written through the bar and read back three ways: from the bar, from the field and by key.
    bar->setText("abc");
    EXPECT_EQ(bar->text(), "abc");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(bar->valueForKey("text"), ObjCValue::text("abc"));
    bar->setText(std::nullopt);
    EXPECT_EQ(bar->text(), "") << "cleared to none, it reads empty";
    EXPECT_TRUE(barDelegate->calls.empty());
    EXPECT_TRUE(fieldDelegate->calls.empty()) << "setting the bar's text goes through no delegate";
    EXPECT_TRUE(bar->canBecomeFirstResponder());
}

TEST(UISearchBarTest, TheFieldJoinsTheBarWhenItIsFirstUsed)
{
    const auto bar = std::make_shared<UISearchBar>();
    // Outside a window a fresh bar starts with no subview.
    EXPECT_TRUE(bar->subviews().empty());
    EXPECT_EQ(bar->text(), "");
    bar->setPlaceholder("Movies");
    // By now the field must exist, as the placeholder has to be stored somewhere.
    ASSERT_EQ(bar->subviews().size(), 1u);
    EXPECT_EQ(bar->placeholder(), "Movies");
    EXPECT_EQ(bar->searchTextField()->placeholder(), "Movies");

    bar->setKeyboardType(UIKeyboardTypeWebSearch);
    // The key reads the enumeration as its number, 10 for the web search keyboard.
    EXPECT_EQ(bar->valueForKey("keyboardType"), ObjCValue::signedInteger(10));
    EXPECT_EQ(bar->searchTextField()->keyboardType(), UIKeyboardTypeWebSearch);
}
