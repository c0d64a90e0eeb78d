/*
 * Checks what a text field asks of its delegate and how it keeps its text. The small delegate
 * classes implement different sets of the same three methods, and the first test puts the same
 * selector questions to an instance of each. The later tests attach a delegate to a field and then
 * change the field from code. A recording delegate's list of calls shows whether any of those
 * changes reached it.
 */
#include <UIKit/UILabel.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextFieldDelegate.h>
#include <UIKit/UITextFieldDelegateObject.h>
#include <UIKit/UIViewController.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records every delegate call it gets.
class RecordingDelegate final : public UITextFieldDelegateObject<RecordingDelegate> {
public:
    bool textFieldShouldClear(UITextField&) override
    {
        calls.push_back("clear");
        // The recorded call is what the tests look at; the refusal itself is ignored by the one
        // test that calls this.
        return false;
    }
    bool textField(UITextField&, NSRange range, const std::string& replacement) override
    {
        // Range {0, 1} with replacement "a" is written as "change 0 a": the range's length is left
        // out.
        calls.push_back("change " + std::to_string(range.location) + " " + replacement);
        return true;
    }
    void textFieldDidEndEditing(UITextField&) override { calls.push_back("end"); }

    std::vector<std::string> calls;
};

class ClearingOnly final : public UITextFieldDelegateObject<ClearingOnly> {
public:
    bool textFieldShouldClear(UITextField&) override { return true; }
};

// Overrides nothing, so both its selector answers and its method results come from the base
// template.
class ImplementingNothing final : public UITextFieldDelegateObject<ImplementingNothing> { };

// A controller as delegate, with an accessor that shares a delegate method's name.
class SearchScreen final : public UITextFieldDelegateObject<SearchScreen, UIViewController> {
public:
    // Takes no arguments and overrides nothing, though it hides the inherited textField() inside
    // this class. The "a controller" row expects no answer for the change method, so a check by
    // name alone would be fooled here.
    std::shared_ptr<UITextField> textField() const { return nullptr; }
    void textFieldDidEndEditing(UITextField&) override { }
};

// A delegate that names what it implements by hand.
class HandWritten final : public NSObject, public UITextFieldDelegate {
public:
    bool respondsToSelector(std::string_view selector) const override
    {
        // Both bases are asked through this one override. It hands over to NSObject, so a call
        // made through a UITextFieldDelegate pointer also takes the object's own selectors into
        // account.
        return NSObject::respondsToSelector(selector);
    }
    bool textField(UITextField&, NSRange, const std::string&) override { return false; }

protected:
    bool declaresSelector(std::string_view selector) const override
    {
        // Adds one selector and leaves the rest to NSObject; without that fallback "description"
        // would no longer be answered.
        return selector == shouldChangeCharactersSelector || NSObject::declaresSelector(selector);
    }
};

} // namespace

TEST(UITextFieldTest, DelegatesRespondOnlyToTheMethodsTheyImplement)
{
    struct Case {
        const char* name;
        std::shared_ptr<UITextFieldDelegate> delegate;
        bool clear;
        bool change;
        bool end;
    };
    // The flags stand for clear, change and end in that order, so {true, false, false} means the
    // delegate answers for textFieldShouldClear: alone.
    const Case cases[] = {
        {"all three", std::make_shared<RecordingDelegate>(), true, true, true},
        {"one", std::make_shared<ClearingOnly>(), true, false, false},
        {"none", std::make_shared<ImplementingNothing>(), false, false, false},
        {"a controller", std::make_shared<SearchScreen>(), false, false, true},
        {"by hand", std::make_shared<HandWritten>(), false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.delegate->respondsToSelector("textFieldShouldClear:"), c.clear);
        EXPECT_EQ(
            c.delegate->respondsToSelector("textField:shouldChangeCharactersInRange:replacementString:"),
            c.change);
        EXPECT_EQ(c.delegate->respondsToSelector("textFieldDidEndEditing:"), c.end);
        // A selector from another protocol guards against a delegate that simply says yes to
        // everything.
        EXPECT_FALSE(c.delegate->respondsToSelector("searchBarTextDidEndEditing:"));
        EXPECT_TRUE(c.delegate->respondsToSelector("description")) << "the object's own selectors remain";
    }
    UITextField field;
    EXPECT_TRUE(ImplementingNothing().textField(field, {0, 1}, "a")) << "an unimplemented method allows";
}

TEST(UITextFieldTest, TheDelegateIsHeldWeakly)
{
    const auto field = std::make_shared<UITextField>();
    EXPECT_EQ(field->delegate(), nullptr);
    auto delegate = std::make_shared<RecordingDelegate>();
    field->setDelegate(delegate);
    EXPECT_EQ(field->delegate(), delegate);
    // Drops the sole strong reference. A field that kept its delegate alive would still return it
    // on the next line.
    delegate.reset();
    EXPECT_EQ(field->delegate(), nullptr);

    const auto controller = std::make_shared<SearchScreen>();
    field->setDelegate(controller);
    EXPECT_EQ(field->delegate(), controller);
    field->setDelegate(nullptr);
    EXPECT_EQ(field->delegate(), nullptr);
}

// The text goes "abc", none, "x", and inserting "yz" then gives "xyz". The delegate is attached
// before all of this, so an unwanted call would show up in its list.
TEST(UITextFieldTest, SettingOrInsertingTheTextCallsNoDelegate)
{
    const auto field = std::make_shared<UITextField>();
    const auto delegate = std::make_shared<RecordingDelegate>();
    field->setDelegate(delegate);
    field->setText("abc");
    field->setText(std::nullopt);
    field->setText("x");
    field->insertText("yz");
    field->setPlaceholder("Search");
    EXPECT_TRUE(delegate->calls.empty());
    EXPECT_EQ(field->text(), "xyz") << "inserted at the end";

    // What an editor on the user's behalf does: ask first, then change the text itself.
    if (field->delegate()->respondsToSelector("textFieldShouldClear:"))
        field->delegate()->textFieldShouldClear(*field);
    // Exactly one entry: the direct call just made, with nothing left over from the changes before
    // it.
    EXPECT_EQ(delegate->calls, std::vector<std::string> {"clear"});
}

TEST(UITextFieldTest, TextIsEmptyRatherThanNone)
{
    const auto field = std::make_shared<UITextField>();
    EXPECT_EQ(field->text(), "");
    field->setText("abc");
    EXPECT_EQ(field->text(), "abc");
    field->setText(std::nullopt);
    EXPECT_EQ(field->text(), "") << "cleared to none, it reads empty";
    // Key-value reading has to agree with text(): an empty string, not a missing value.
    EXPECT_EQ(field->valueForKey("text"), ObjCValue::text(""));
    EXPECT_TRUE(field->canBecomeFirstResponder());
    EXPECT_FALSE(std::make_shared<UILabel>()->canBecomeFirstResponder());
    EXPECT_EQ(field->keyboardType(), 0);
    field->setKeyboardType(UIKeyboardTypeEmailAddress);
    // The raw number matters as well as the name, since keyboardType() is compared with plain
    // integers here.
    EXPECT_EQ(field->keyboardType(), 7);
}
