/*
 * Decides which views a suggestion build may propose, picking one rule per view by its class. The
 * rules weigh visibility, focus, an accessibility identifier and what the view shows. For cells
 * the answer also depends on earlier calls, because the manager remembers the reuse identifiers
 * already suggested.
 */
#include "viewtree/suggestions/UIView+SuggestableElements.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/UIView+FocusedAncestor.h"
#include "viewtree/suggestions/LowercaseLetters.h"
#include "viewtree/suggestions/SuggestedElementsManager.h"
#include "viewtree/video/UIView+VideoView.h"

#include <UIKit/UIActivityIndicatorView.h>
#include <UIKit/UICollectionViewCell.h>
#include <UIKit/UIControl.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIFontDescriptor.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UINavigationBar.h>
#include <UIKit/UIPageControl.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UITabBar.h>
#include <UIKit/UITableViewCell.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextView.h>
#include <UIKit/UIView.h>

#include <optional>
#include <string>

namespace velmora {

namespace {

// Every rule below runs on the main thread.

bool viewRule(UIView& view)
{
    if (!view.isHidden() && (view.accessibilityIdentifier() || view.isFocused()))
        return true;
    // This test stands outside the hidden test, so it also decides for hidden views.
    return isVideoView(view);
}

// Hidden is tested first, since viewRule could still accept a hidden control for its video. A
// visible control passes when it can take focus, even without an identifier.
bool controlRule(UIControl& control)
{
    if (control.isHidden())
        return false;
    return control.canBecomeFocused() || viewRule(control);
}

// The traits are a bit mask, so a bold italic font counts as bold too; no font does not.
bool isBold(const std::shared_ptr<UIFont>& font)
{
    return font && (font->fontDescriptor().symbolicTraits() & UIFontDescriptorTraitBold) != 0;
}

// In a visible label, "MENU" and "12:30" pass in any font because they have no lower-case letter,
// while "Menu" needs a bold font or has to pass viewRule.
bool labelRule(UILabel& label)
{
    if (!label.isHidden()) {
        const auto& text = label.text();
        if ((text && !containsLowercaseLetter(*text)) || isBold(label.font()))
            return true;
    }
    return viewRule(label);
}

// Climbs to the top of the hierarchy, so a field nested several levels below the bar is found too.
bool isInSearchBar(const UIView& view)
{
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->isKindOfClass<UISearchBar>())
            return true;
    }
    return false;
}

bool textFieldRule(UITextField& field)
{
    if (field.isHidden())
        return false;
    // A field inside a search bar is left out, as the visible bar is itself suggested.
    return !field.superview() || !isInSearchBar(field);
}

bool imageViewRule(UIImageView& imageView)
{
    // This test comes before any look at isHidden; other image views fall back to the general
    // rule.
    if (imageView.adjustsImageWhenAncestorFocused() && hasFocusedAncestor(imageView))
        return true;
    return viewRule(imageView);
}

// The first cell of a reuse identifier in a build is suggested; later ones only while focused.
bool cellRule(
    UIView& cell, const std::optional<std::string>& reuseIdentifier, SuggestedElementsManager& manager)
{
    // A hidden cell leaves before its identifier is remembered, so the first visible cell with
    // that identifier can still be suggested.
    if (cell.isHidden())
        return false;
    if (!reuseIdentifier)
        return true;
    // For visible cells with identifiers A, A and B, none focused, the first A and the B pass and
    // the second A does not.
    if (manager.suggestedCells.contains(*reuseIdentifier))
        return cell.isFocused();
    manager.suggestedCells.insert(*reuseIdentifier);
    return true;
}

bool isCell(const UIView& view)
{
    return view.isKindOfClass<UITableViewCell>() || view.isKindOfClass<UICollectionViewCell>();
}

// Most specific class first: a class is tested before any class it derives from.
bool canBeSuggestedOnMain(UIView& view, SuggestedElementsManager& manager)
{
    if (auto* cell = dynamic_cast<UITableViewCell*>(&view))
        return cellRule(view, cell->reuseIdentifier(), manager);
    if (auto* cell = dynamic_cast<UICollectionViewCell*>(&view))
        return cellRule(view, cell->reuseIdentifier(), manager);
    if (auto* imageView = dynamic_cast<UIImageView*>(&view))
        return imageViewRule(*imageView);
    // UITextField derives from UIControl, so it must be tested before the control branch, or
    // controlRule would judge it.
    if (auto* field = dynamic_cast<UITextField*>(&view))
        return textFieldRule(*field);
    // Refused before viewRule could accept a bar for its identifier; canHaveSuggestedSubviewsBy
    // still admits the views below a visible bar.
    if (view.isKindOfClass<UINavigationBar>() || view.isKindOfClass<UITabBar>())
        return false;
    // UIPageControl is a UIControl, so this too must stand before the control branch; here being
    // visible is enough.
    if (view.isKindOfClass<UITextView>() || view.isKindOfClass<UISearchBar>()
        || view.isKindOfClass<UIActivityIndicatorView>() || view.isKindOfClass<UIPageControl>())
        return !view.isHidden();
    if (auto* label = dynamic_cast<UILabel*>(&view))
        return labelRule(*label);
    if (auto* control = dynamic_cast<UIControl*>(&view))
        return controlRule(*control);
    return viewRule(view);
}

} // namespace

bool canBeSuggestedBy(UIView& view, SuggestedElementsManager& manager)
{
    // The whole rule runs in one hand-over, so looking up a reuse identifier and remembering it
    // are not split.
    return runOnMainThread([&] { return canBeSuggestedOnMain(view, manager); });
}

// A cell is suggested as a whole or not at all, so nothing inside it is considered.
bool canHaveSuggestedSubviewsBy(UIView& view, SuggestedElementsManager&)
{
    return runOnMainThread([&] { return !isCell(view) && !view.isHidden(); });
}

} // namespace velmora
