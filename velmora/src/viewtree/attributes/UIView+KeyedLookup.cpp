/*
 * Answers a key for a view in two stages: first the classes with answers of their own, then the
 * lookup common to all views, which ends in the key-value read. Both public overloads meet in the
 * one that takes a ViewReading, which supplies the type name and the video test. The text is made
 * valid UTF-8 once, at the end, whichever stage produced it.
 */
#include "viewtree/attributes/UIView+KeyedLookup.h"

#include "core/RunOnMainThread.h"
#include "core/ValidUTF8.h"
#include "viewtree/attributes/ElementType.h"
#include "viewtree/attributes/UIColor+Velmora.h"
#include "viewtree/attributes/UIView+CellIndexPath.h"
#include "viewtree/attributes/UIView+Identifier.h"
#include "viewtree/attributes/UIView+KeyValueRead.h"
#include "viewtree/attributes/UIView+UndefinedKey.h"
#include "viewtree/walk/ViewReading.h"

#include <UIKit/UIButton.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIColor.h>
#include <UIKit/UILabel.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITableViewCell.h>

namespace velmora {

namespace {

// The answer of a class that overrides the lookup for key, most specific class first; none
// when the class leaves the key to every view's lookup.
std::optional<std::optional<std::string>> classLookup(UIView& view, std::string_view key)
{
    using Answer = std::optional<std::optional<std::string>>;
    // The key first: it rules out most classes without a type test.
    if (key == "color") {
        if (const auto* button = dynamic_cast<const UIButton*>(&view)) {
            return runOnMainThread([&]() -> Answer {
                const auto& label = button->titleLabel();
                // Returns an inner none inside a filled outer optional: the button has answered
                // that it has no title colour, and the key-value read of "color" is not tried.
                if (!label || !label->textColor())
                    return std::optional<std::string>();
                return rgbaText(*label->textColor());
            });
        }
    }
    if (key == "tintColor" || key == "selectedImageTintColor") {
        if (const auto* tabBar = dynamic_cast<const UITabBar*>(&view)) {
            // The two keys part here: the tab bar's tint is given only under
            // "selectedImageTintColor".
            if (key == "tintColor")
                return std::optional<std::string>(); // no value, not the key-value read
            return runOnMainThread([&] { return rgbaText(*tabBar->tintColor()); });
        }
    }
    if (key != "index" && key != "reuseId")
        return std::nullopt;
    const bool isCell
        = dynamic_cast<const UITableViewCell*>(&view) || dynamic_cast<const UICollectionViewCell*>(&view);
    if (isCell && key == "index") {
        const auto indexPath = cellIndexPath(view);
        if (!indexPath)
            return std::optional<std::string>(); // no value, not the key-value read
        return indexPathText(*indexPath);
    }
    if (isCell && key == "reuseId") {
        // The block's return type fills the outer optional whatever the cell returns, so a cell's
        // "reuseId" does not go on to the key-value read.
        return runOnMainThread([&]() -> std::optional<std::string> {
            if (const auto* tableCell = dynamic_cast<const UITableViewCell*>(&view))
                return tableCell->reuseIdentifier();
            // The reference cast cannot throw: isCell holds and the table cell was ruled out just
            // above, so the view is a collection cell.
            return dynamic_cast<const UICollectionViewCell&>(view).reuseIdentifier();
        });
    }
    // A view that is no cell arrives here with "index" or "reuseId"; the outer none sends the key
    // on to viewLookup().
    return std::nullopt;
}

// Name and flag rest on the same video test, so they agree: a video view gives "VideoPlayer" with
// "96", another view its class name with "32". These keys and "_id" are settled before the
// key-value read, so a view's own property of that name is not consulted.
std::optional<std::string> viewLookup(ViewReading& reading, std::string_view key)
{
    if (key == "name")
        return reading.isVideoView() ? std::string("VideoPlayer") : reading.className();
    if (key == "flag")
        return std::string(rawValue(reading.isVideoView() ? ElementType::video : ElementType::element));
    if (key == "_id")
        return velmoraIdentifier(reading.view());
    return attributeText(key, keyValueRead(reading.view(), key));
}

} // namespace

std::optional<std::string> objectForKeyedSubscript(UIView& view, std::string_view key)
{
    ViewReading reading(view);
    return objectForKeyedSubscript(reading, key);
}

std::optional<std::string> objectForKeyedSubscript(ViewReading& reading, std::string_view key)
{
    installUndefinedKeyOverride();
    auto answer = classLookup(reading.view(), key);
    // The test is on the outer optional, not on the text: a class that answered with none keeps
    // that answer, and only a class that left the key alone leads to viewLookup().
    std::optional<std::string> text = answer ? std::move(*answer) : viewLookup(reading, key);
    if (text)
        makeValidUTF8(*text);
    return text;
}

} // namespace velmora
