/*
 * Checks which keys UIKit objects answer through valueForKey and what the answers hold. A table
 * pairs a class name with a factory and the keys that class should answer, and the first test
 * crosses it with the shared key list, so a key that leaks into the wrong class fails as surely as
 * a missing one. The two later tests look at the values: what an object reads before anything is
 * set, and whether a key hands out the very object that was stored.
 */
#include "support/RCTTextView.h"

#include <ObjC/ObjCValue.h>
#include <UIKit/NSTextStorage.h>
#include <UIKit/UIActivityIndicatorView.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIControl.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIPageControl.h>
#include <UIKit/UIScrollView.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UISegmentedControl.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>

#include "support/ImageSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

using Kind = ObjCValue::Kind;

namespace {

// One expected answer: the key and the kind of value it must read as. The value itself is left to
// the later tests.
struct KeyKind {
    std::string_view key;
    Kind kind;
};

struct ClassKeys {
    // Compared with the object's own className() and used as the trace label, so a failure names
    // its row of the table.
    const char* className;
    // Builds a fresh object, already holding whatever its listed keys need in order not to read as
    // none.
    std::function<std::shared_ptr<NSObject>()> make;
    // The test walks classKeys and searches here, so a key added to a row but not to classKeys
    // would go unchecked. An empty list means that none of the classKeys may be answered.
    std::vector<KeyKind> keys;
};

// Every key some class below answers; each class must answer exactly its own.
constexpr std::string_view classKeys[]
    = {"text", "font", "textColor", "textAlignment", "isEnabled", "state", "placeholder", "borderStyle",
        "keyboardType", "barTintColor", "numberOfSegments", "image", "_textStorage"};

// Factory for classes whose default state is enough for the kind checks. The lambda's
// shared_ptr<View> converts to shared_ptr<NSObject> when the std::function is called.
template <typename View> std::function<std::shared_ptr<NSObject>()> plain()
{
    return [] {
        return std::make_shared<View>();
    };
}

// Builds the table anew on a call. A row sets up a value where the unset one would read as none,
// because none would not match the kind the row expects.
std::vector<ClassKeys> classes()
{
    // The keys that the plain control, button, text field, segmented control and page control rows
    // have in common.
    const std::vector<KeyKind> control = {{"isEnabled", Kind::boolean}, {"state", Kind::unsignedInteger}};
    // Takes both lists by value and returns the joined copy, so control stays unchanged for the
    // next row. For the segmented control it joins two keys and one into three.
    auto with = [](std::vector<KeyKind> keys, std::vector<KeyKind> more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    return {
        {"UIControl", plain<UIControl>(), control},
        {"UIButton",
            [] {
                // The title is set although the row lists no key for it: a button with a title
                // must still refuse "text".
                auto button = std::make_shared<UIButton>();
                button->setTitle("Play");
                return button;
            },
            control},
        {"UILabel",
            [] {
                // A label without a text reads none for "text", which would fail the check for
                // Kind::text. Font and colour need no setup, as a label falls back to defaults for
                // them.
                auto label = std::make_shared<UILabel>();
                label->setText("Play");
                return label;
            },
            {{"text", Kind::text}, {"font", Kind::object}, {"textColor", Kind::object},
                {"textAlignment", Kind::signedInteger}, {"isEnabled", Kind::boolean}}},
        {"UITextField",
            [] {
                // Without this the placeholder would read as none. The text needs no setup, since
                // a fresh field already reads as an empty text.
                auto field = std::make_shared<UITextField>();
                field->setPlaceholder("Search");
                return field;
            },
            with(control,
                {{"text", Kind::text}, {"placeholder", Kind::text}, {"keyboardType", Kind::signedInteger},
                    {"borderStyle", Kind::signedInteger}, {"textColor", Kind::object},
                    {"textAlignment", Kind::signedInteger}, {"font", Kind::object}})},
        {"UISearchBar",
            [] {
                // The placeholder and the tint are both none on a fresh bar, so both are set
                // before the kinds are compared.
                auto bar = std::make_shared<UISearchBar>();
                bar->setPlaceholder("Search");
                bar->setBarTintColor(UIColor::blackColor());
                return bar;
            },
            {{"text", Kind::text}, {"placeholder", Kind::text}, {"barTintColor", Kind::object},
                {"keyboardType", Kind::signedInteger}}},
        {"UITextView", plain<UITextView>(),
            {{"text", Kind::text}, {"textColor", Kind::object}, {"textAlignment", Kind::signedInteger},
                {"font", Kind::object}, {"keyboardType", Kind::signedInteger}}},
        {"UISegmentedControl",
            [] {
                return std::make_shared<UISegmentedControl>(std::vector<std::string> {"A", "B"});
            },
            with(control, {{"numberOfSegments", Kind::signedInteger}})},
        {"UIPageControl", plain<UIPageControl>(), control},
        {"UIImageView",
            [] {
                // An image view without an image reads none, so a small opaque red one is supplied
                // to get an object.
                return std::make_shared<UIImageView>(makeSolidImage({2, 2}, {1, 0, 0, 1}));
            },
            {{"image", Kind::object}}},
        {"UIActivityIndicatorView", plain<UIActivityIndicatorView>(), {}},
        {"UIScrollView", plain<UIScrollView>(), {}},
        {"UITableView", plain<UITableView>(), {}},
        {"UICollectionView", plain<UICollectionView>(), {}},
        {"UITableViewCell", [] { return std::make_shared<UITableViewCell>("row"); }, {}},
        {"UICollectionViewCell", [] { return std::make_shared<UICollectionViewCell>("item"); }, {}},
        {"RCTTextView",
            [] {
                // The storage key is empty until a storage is set, so the view gets one here.
                auto view = std::make_shared<RCTTextView>();
                view->setTextStorage(std::make_shared<NSTextStorage>("Hello"));
                return view;
            },
            {{"_textStorage", Kind::object}}},
    };
}

} // namespace

// For a label, 5 of the 13 classKeys are listed and must answer with the right kind; the other 8
// must be refused.
TEST(UIKitKeyValueTest, EachClassAnswersExactlyItsKeysWithTheirKinds)
{
    for (const auto& entry : classes()) {
        SCOPED_TRACE(entry.className);
        const auto object = entry.make();
        EXPECT_EQ(object->className(), entry.className);
        for (const auto key : classKeys) {
            // Nested inside the class trace, so a failure reports both the class and the key.
            SCOPED_TRACE(key);
            const auto answered = std::find_if(
                entry.keys.begin(), entry.keys.end(), [&](const KeyKind& k) { return k.key == key; });
            // A key outside the row must fail in both ways: the selector is refused and the lookup
            // yields none instead of some other value.
            if (answered == entry.keys.end()) {
                EXPECT_FALSE(object->respondsToSelector(key));
                EXPECT_TRUE(object->valueForKey(key).isNone());
            } else {
                // Checked apart from the kind, because a key can be answered and still read none,
                // as an unset label text does.
                EXPECT_TRUE(object->respondsToSelector(key));
                EXPECT_EQ(object->valueForKey(key).kind(), answered->kind);
            }
        }
        // "alpha" is not among the classKeys. It shows that a class with keys of its own, or with
        // an empty list, still passes on the keys of a view.
        EXPECT_EQ(object->valueForKey("alpha").kind(), Kind::doubleNumber) << "the view keys still answer";
    }
}

TEST(UIKitKeyValueTest, UnsetValuesReadAsNoneOrAsTheirDefaults)
{
    const auto label = std::make_shared<UILabel>();
    // The label answers the key before it has a text, so responding and having a value are
    // separate facts.
    EXPECT_TRUE(label->respondsToSelector("text"));
    EXPECT_TRUE(label->valueForKey("text").isNone());
    label->setText("");
    EXPECT_EQ(label->valueForKey("text"), ObjCValue::text("")) << "an empty text is a text";
    // Null does not empty these two on a label: it goes back to a default, and the key still reads
    // an object.
    label->setFont(nullptr);
    label->setTextColor(nullptr);
    EXPECT_EQ(label->valueForKey("font").kind(), Kind::object);
    EXPECT_EQ(label->valueForKey("textColor").kind(), Kind::object);
    // Enumerations are read as their numbers, here 4 for the alignment a label starts with.
    EXPECT_EQ(label->valueForKey("textAlignment"), ObjCValue::signedInteger(4));
    EXPECT_EQ(label->valueForKey("isEnabled"), ObjCValue::boolean(true));

    const auto field = std::make_shared<UITextField>();
    // A fresh field tells its two strings apart: the placeholder is none, while the text is an
    // empty string.
    EXPECT_TRUE(field->valueForKey("placeholder").isNone());
    EXPECT_EQ(field->valueForKey("text"), ObjCValue::text(""));
    EXPECT_EQ(field->valueForKey("keyboardType"), ObjCValue::signedInteger(0));
    EXPECT_EQ(field->valueForKey("borderStyle"), ObjCValue::signedInteger(0));
    // Moves the style off its default of 0, so that the 3 read next must come from the value just
    // set.
    field->setBorderStyle(UITextBorderStyle::roundedRect);
    EXPECT_EQ(field->valueForKey("borderStyle"), ObjCValue::signedInteger(3));
    // Unlike a label, a field keeps the null, and the two keys then read none.
    field->setFont(nullptr);
    field->setTextColor(nullptr);
    EXPECT_TRUE(field->valueForKey("font").isNone());
    EXPECT_TRUE(field->valueForKey("textColor").isNone());

    // These keys hold optional objects, so a fresh instance reads none. The table in classes()
    // sets them for that reason.
    EXPECT_TRUE(std::make_shared<UISearchBar>()->valueForKey("barTintColor").isNone());
    EXPECT_TRUE(std::make_shared<UIImageView>()->valueForKey("image").isNone());
    EXPECT_TRUE(std::make_shared<RCTTextView>()->valueForKey("_textStorage").isNone());
}

TEST(UIKitKeyValueTest, ValuesAreTheObjectsThemselves)
{
    const auto label = std::make_shared<UILabel>();
    const auto font = UIFont::boldSystemFontOfSize(29);
    label->setFont(font);
    // Compares pointers, so an equal copy of the font would fail here.
    EXPECT_EQ(label->valueForKey("font").objectAs<UIFont>(), font);
    EXPECT_EQ(label->valueForKey("font").objectAs<UIFont>()->pointSize(), 29);

    const auto segments = std::make_shared<UISegmentedControl>(std::vector<std::string> {"A", "B", "C"});
    // The count follows the titles given to the constructor: three titles read as a signed 3.
    EXPECT_EQ(segments->valueForKey("numberOfSegments"), ObjCValue::signedInteger(3));

    // The "<" in the string must come back exactly as it went in.
    const auto storage = std::make_shared<NSTextStorage>("a<b");
    const auto textView = std::make_shared<RCTTextView>();
    textView->setTextStorage(storage);
    EXPECT_EQ(textView->valueForKey("_textStorage").objectAs<NSTextStorage>()->string(), "a<b");
}
