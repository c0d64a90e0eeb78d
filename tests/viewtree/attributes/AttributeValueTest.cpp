#include "viewtree/attributes/MD5Digest.h"
#include "viewtree/attributes/UIView+AttributeValue.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/attributes/UIView+KeyedLookup.h"
#include "viewtree/attributes/XMLTextEncoding.h"

#include "support/ImageSamples.h"
#include "support/RCTTextView.h"
#include "support/TVStackedImageView.h"
#include "support/WindowTest.h"
#include "support/agent/LogCapture.h"

#include <UIKit/NSTextStorage.h>
#include <UIKit/UIButton.h>
#include <UIKit/UICollectionView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UISegmentedControl.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITableView.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>
#include <UIKit/UIWindow.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace velmora;

namespace {

class AttributeValueTest : public WindowTest { };

// An image made from a picture source that has no bitmap, so it gives no PNG data.
class UnencodableImage final : public UIImage {
public:
    UnencodableImage() = default;
};

class StyledTextView final : public RCTTextView { };

template <typename View> std::shared_ptr<View> make(const std::function<void(View&)>& setUp = {})
{
    auto view = std::make_shared<View>();
    if (setUp)
        setUp(*view);
    return view;
}

std::shared_ptr<UILabel> label(std::string text)
{
    return make<UILabel>([&](UILabel& label) { label.setText(text); });
}

std::string digestOf(const UIImage& image)
{
    const auto png = UIImagePNGRepresentation(image);
    return png ? md5HexDigest(*png) : "";
}

} // namespace

TEST_F(AttributeValueTest, ValueTextsByKind)
{
    const auto poster = makeSolidImage({4, 3}, {1, 0, 0, 1});
    struct Case {
        std::string name;
        std::shared_ptr<UIView> view;
        XMLAttribute attribute;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"encoded text", label("a<b&c"), XMLAttribute::text, "a&lt;b&amp;c"},
        {"quotes", label("say \"it's\""), XMLAttribute::text, "say &quot;it&#x27;s&quot;"},
        {"empty text is a value", label(""), XMLAttribute::text, ""},
        {"no text", make<UILabel>(), XMLAttribute::text, std::nullopt},
        {"tag 0", make<UIView>(), XMLAttribute::tagInt, "0"},
        {"tag 7", make<UIView>([](UIView& v) { v.setTag(7); }), XMLAttribute::tagInt, "7"},
        {"alpha 1", make<UIView>(), XMLAttribute::alpha, "1.0"},
        {"alpha as a float", make<UIView>([](UIView& v) { v.setAlpha(0.3); }), XMLAttribute::alpha, "0.3"},
        {"font size", make<UILabel>([](UILabel& l) { l.setFont(UIFont::systemFontOfSize(29)); }),
            XMLAttribute::fontSize, "29.0"},
        {"font name", make<UILabel>([](UILabel& l) { l.setFont(UIFont::boldSystemFontOfSize(20)); }),
            XMLAttribute::fontName, "System-Bold"},
        {"font family", make<UILabel>(), XMLAttribute::fontFamily, "System"},
        {"no font", make<UIView>(), XMLAttribute::fontName, std::nullopt},
        {"content mode 2",
            make<UIView>([](UIView& v) { v.setContentMode(UIViewContentMode::scaleAspectFill); }),
            XMLAttribute::contentMode, "scaleAspectFill"},
        {"content mode 13",
            make<UIView>([](UIView& v) { v.setContentMode(static_cast<UIViewContentMode>(13)); }),
            XMLAttribute::contentMode, "unknown"},
        {"alignment", make<UILabel>([](UILabel& l) { l.setTextAlignment(NSTextAlignment::center); }),
            XMLAttribute::textAlignment, "center"},
        {"border style",
            make<UITextField>([](UITextField& f) { f.setBorderStyle(UITextBorderStyle::roundedRect); }),
            XMLAttribute::borderStyle, "rounded"},
        {"focused button", make<UIButton>([](UIButton& b) { b.setFocused(true); }),
            XMLAttribute::controlState, "focused"},
        {"highlighted and focused", make<UIButton>([](UIButton& b) {
             b.setFocused(true);
             b.setHighlighted(true);
         }),
            XMLAttribute::controlState, ""},
        {"normal", make<UIButton>(), XMLAttribute::controlState, "normal"},
        {"disabled", make<UIButton>([](UIButton& b) { b.setEnabled(false); }), XMLAttribute::isEnabled,
            "false"},
        {"opaque", make<UIView>(), XMLAttribute::isOpaque, "true"},
        {"segments", make<UISegmentedControl>(), XMLAttribute::segmentsCount, "0"},
        {"text field keyboard", make<UITextField>(), XMLAttribute::keyboard, "0"},
        {"search bar keyboard", make<UISearchBar>(), XMLAttribute::keyboard, std::nullopt},
        {"text view keyboard", make<UITextView>(), XMLAttribute::keyboard, std::nullopt},
        {"placeholder", make<UITextField>([](UITextField& f) { f.setPlaceholder("Find & play"); }),
            XMLAttribute::placeholder, "Find &amp; play"},
        {"accessibility identifier",
            make<UIView>([](UIView& v) { v.setAccessibilityIdentifier("poster<1>"); }),
            XMLAttribute::accessibilityId, "poster&lt;1&gt;"},
        {"no accessibility identifier", make<UIView>(), XMLAttribute::accessibilityId, std::nullopt},
        {"background colour",
            make<UIView>([](UIView& v) { v.setBackgroundColor(UIColor::colorWithRed(0.5, 0, 1, 0.25)); }),
            XMLAttribute::backgroundColor, "rgba(127,0,255,0.25)"},
        {"no background colour", make<UIView>(), XMLAttribute::backgroundColor, std::nullopt},
        {"inherited tint", make<UIView>(), XMLAttribute::tintColor, "rgba(0,122,255,1.0)"},
        {"label colour", make<UILabel>([](UILabel& l) { l.setTextColor(UIColor::whiteColor()); }),
            XMLAttribute::color, "rgba(255,255,255,1.0)"},
        {"no colour for a button", make<UIButton>([](UIButton& b) { b.setTitle("Play"); }),
            XMLAttribute::color, std::nullopt},
        {"image", make<UIImageView>([&](UIImageView& v) { v.setImage(poster); }), XMLAttribute::imageHash,
            digestOf(*poster)},
        {"first animation image", make<UIImageView>([&](UIImageView& v) {
             v.setAnimationImages({poster, makeSolidImage({1, 1}, {0, 0, 1, 1})});
         }),
            XMLAttribute::imageHash, digestOf(*poster)},
        {"no image", make<UIImageView>(), XMLAttribute::imageHash, std::nullopt},
        {"image without PNG data",
            make<UIImageView>([](UIImageView& v) { v.setImage(std::make_shared<UnencodableImage>()); }),
            XMLAttribute::imageHash, ""},
        {"type name", make<UILabel>(), XMLAttribute::name, "UILabel"},
        {"flag", make<UILabel>(), XMLAttribute::flag, "32"},
        {"not read from views", make<UIView>(), XMLAttribute::isSuggested, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(attributeValue(*c.view, c.attribute), c.expected);
    }
    EXPECT_EQ(xmlAttributeDecoded(*attributeValue(*label("a<b&c"), XMLAttribute::text)), "a<b&c");
}

TEST_F(AttributeValueTest, GeometryIsInTheSuperviewAndTheWindow)
{
    const auto panel = std::make_shared<UIView>(CGRectMake(100, 200, 800, 600));
    const auto view = std::make_shared<UIView>(CGRectMake(10.5, 20, 300, 0.25));
    window_->addSubview(panel);
    panel->addSubview(view);
    const std::pair<XMLAttribute, std::string> cases[] = {
        {XMLAttribute::left, "10.5"},
        {XMLAttribute::top, "20.0"},
        {XMLAttribute::width, "300.0"},
        {XMLAttribute::height, "0.25"},
        {XMLAttribute::leftAbsolute, "110.5"},
        {XMLAttribute::topAbsolute, "220.0"},
    };
    for (const auto& [attribute, expected] : cases) {
        SCOPED_TRACE(rawValue(attribute));
        EXPECT_EQ(attributeValue(*view, attribute), expected);
    }
}

TEST_F(AttributeValueTest, ClassesOverrideTheirKeys)
{
    const auto tabBar = std::make_shared<UITabBar>();
    tabBar->setTintColor(UIColor::colorWithRed(1, 0.5, 0, 1));
    EXPECT_EQ(attributeValue(*tabBar, XMLAttribute::tintColor), std::nullopt);
    EXPECT_EQ(attributeValue(*tabBar, XMLAttribute::selectedImageTintColor), "rgba(255,127,0,1.0)");
    EXPECT_EQ(
        attributeValue(*std::make_shared<UIView>(), XMLAttribute::selectedImageTintColor), std::nullopt);

    const auto button = std::make_shared<UIButton>();
    EXPECT_EQ(objectForKeyedSubscript(*button, "color"), "rgba(0,0,0,1.0)") << "its title label's colour";

    const auto view = std::make_shared<UIView>();
    EXPECT_EQ(attributeValue(*view, XMLAttribute::identifier), velmoraIdentifier(*view));
}

TEST_F(AttributeValueTest, CellsGiveTheirIndexPathAndReuseIdentifier)
{
    const auto table = std::make_shared<UITableView>(CGRectMake(0, 0, 800, 600));
    const auto cell = std::make_shared<UITableViewCell>("episode");
    table->addCell(std::make_shared<UITableViewCell>(), NSIndexPath::indexPathForRow(0, 1));
    table->addCell(cell, NSIndexPath::indexPathForRow(1, 1));
    EXPECT_EQ(attributeValue(*cell, XMLAttribute::idx), "{1;1}");
    EXPECT_EQ(attributeValue(*cell, XMLAttribute::reuseId), "episode");

    const auto grid = std::make_shared<UICollectionView>(CGRectMake(0, 0, 800, 600));
    const auto item = std::make_shared<UICollectionViewCell>("poster&1");
    grid->addCell(item, NSIndexPath::indexPathForItem(10, 2));
    EXPECT_EQ(attributeValue(*item, XMLAttribute::idx), "{10;2}");
    EXPECT_EQ(attributeValue(*item, XMLAttribute::reuseId), "poster&1") << "not encoded";

    const auto loose = std::make_shared<UITableViewCell>();
    EXPECT_EQ(attributeValue(*loose, XMLAttribute::idx), std::nullopt);
    EXPECT_EQ(attributeValue(*loose, XMLAttribute::reuseId), std::nullopt);
    const auto tableCellInAGrid = std::make_shared<UITableViewCell>();
    grid->addSubview(tableCellInAGrid);
    EXPECT_EQ(attributeValue(*tableCellInAGrid, XMLAttribute::idx), std::nullopt)
        << "only its own kind of view";
}

TEST_F(AttributeValueTest, AHostTextViewGivesItsTextStorageUnencoded)
{
    const auto view = std::make_shared<RCTTextView>();
    EXPECT_EQ(attributeValue(*view, XMLAttribute::text), std::nullopt) << "no storage";
    view->setTextStorage(std::make_shared<NSTextStorage>("Now & <then>"));
    EXPECT_EQ(attributeValue(*view, XMLAttribute::text), "Now & <then>");

    const auto styled = std::make_shared<StyledTextView>();
    styled->setTextStorage(std::make_shared<NSTextStorage>("hidden"));
    EXPECT_EQ(attributeValue(*styled, XMLAttribute::text), std::nullopt)
        << "another type name: a key-value read";
}

TEST_F(AttributeValueTest, AStackedImageFingerprintFollowsWhatItDraws)
{
    const auto back = makeSolidImage({6, 4}, {0, 0, 1, 1});
    const auto front = makeSolidImage({6, 4}, {1, 1, 0, 0.5});
    const auto view = std::make_shared<TVStackedImageView>(CGRectMake(0, 0, 30, 20));
    EXPECT_EQ(attributeValue(*view, XMLAttribute::imageHash), std::nullopt) << "no stacked layer yet";

    view->setImages({back, front});
    const auto fingerprint = attributeValue(*view, XMLAttribute::imageHash);
    ASSERT_TRUE(fingerprint.has_value());
    EXPECT_EQ(fingerprint->size(), 32u);
    EXPECT_EQ(fingerprint->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(attributeValue(*view, XMLAttribute::imageHash), fingerprint) << "same drawing";

    view->setImages({back, makeSolidImage({6, 4}, {1, 0, 0, 0.5})});
    EXPECT_NE(attributeValue(*view, XMLAttribute::imageHash), fingerprint);
    view->setImages({makeSolidImage({6, 4}, {0, 0, 1, 1}), front});
    EXPECT_EQ(attributeValue(*view, XMLAttribute::imageHash), fingerprint) << "equal pictures again";

    const auto empty = std::make_shared<TVStackedImageView>();
    empty->setImages({back});
    EXPECT_EQ(attributeValue(*empty, XMLAttribute::imageHash), std::nullopt)
        << "nothing to draw at zero size";
}

TEST_F(AttributeValueTest, UndefinedKeysGiveNoValueAndALogLine)
{
    const LogCapture capture;
    const auto label = std::make_shared<UILabel>();
    EXPECT_EQ(attributeValue(*std::make_shared<UIView>(), XMLAttribute::keyboard), std::nullopt)
        << "the agent's own reads ask first";
    EXPECT_TRUE(capture.entries().empty());

    EXPECT_TRUE(label->valueForKey("posterURL").isNone()) << "any key-value read of a view in the app";
    EXPECT_TRUE(label->valueForKey("keyboardType").isNone());
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::error);
    EXPECT_EQ(entries[0].message, "KVC undefined key: posterURL on type UILabel");
}

TEST_F(AttributeValueTest, TextsThatAreNotUTF8GetReplacementCharacters)
{
    const std::string fffd = "\xEF\xBF\xBD";
    EXPECT_EQ(attributeValue(*label("Caf\xE9 & bar"), XMLAttribute::text), "Caf" + fffd + " &amp; bar");
    const auto textView = std::make_shared<RCTTextView>();
    textView->setTextStorage(std::make_shared<NSTextStorage>("ok\xC3"));
    EXPECT_EQ(attributeValue(*textView, XMLAttribute::text), "ok" + fffd);
    const auto cell = std::make_shared<UITableViewCell>("row\x80");
    EXPECT_EQ(objectForKeyedSubscript(*cell, "reuseId"), "row" + fffd);
}

TEST_F(AttributeValueTest, AWorkerThreadReadsThroughTheMainThread)
{
    const auto view = label("On air");
    std::optional<std::string> text;
    std::optional<std::string> flag;
    std::atomic<bool> done {false};
    std::jthread worker([&] {
        text = attributeValue(*view, XMLAttribute::text);
        flag = attributeValue(*view, XMLAttribute::flag);
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(text, "On air");
    EXPECT_EQ(flag, "32");
}
