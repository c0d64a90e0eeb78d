/*
 * Routes a few UIView methods through one table of implementations that can be added to, replaced
 * or exchanged by selector at run time. The public setters and hooks fetch their slot on each
 * call, so a change to the table takes effect for all views that reach these UIView versions. The
 * base implementations are what the slots hold at first.
 */
#include "UIKit/UIView.h"

#include "UIViewMethodTable.h"

#include "Foundation/NoDestructor.h"
#include "ObjC/ObjCValue.h"

UIViewMethodTable& UIView::methods()
{
    // In the order of UIViewMethodTable::BaseSlot.
    using Entry = std::pair<std::string_view, UIViewImplementation>;
    // The slot constants index this list, so an entry out of order would make setFrame() call
    // another method's implementation.
    static NoDestructor<UIViewMethodTable> table(std::initializer_list<Entry> {
        Entry {"didMoveToWindow", &UIView::baseDidMoveToWindow},
        Entry {"setFrame:", &UIView::baseSetFrame},
        Entry {"setBounds:", &UIView::baseSetBounds},
        Entry {"valueForUndefinedKey:", &UIView::baseValueForUndefinedKey},
    });
    return *table;
}

void UIView::baseDidMoveToWindow(UIView&)
{
}

void UIView::baseSetFrame(UIView& view, CGRect frame)
{
    // Calls applyFrame() and not setFrame(), which would come back here through the slot without
    // end.
    view.applyFrame(frame);
}

void UIView::baseSetBounds(UIView& view, CGRect bounds)
{
    view.applyBounds(bounds);
}

ObjCValue UIView::baseValueForUndefinedKey(const UIView&, std::string_view)
{
    return {};
}

void UIView::setFrame(const CGRect& frame)
{
    methods().implementation<UIViewRectImplementation>(UIViewMethodTable::setFrameSlot)(*this, frame);
}

void UIView::setBounds(const CGRect& bounds)
{
    methods().implementation<UIViewRectImplementation>(UIViewMethodTable::setBoundsSlot)(*this, bounds);
}

void UIView::didMoveToWindow()
{
    methods().implementation<UIViewVoidImplementation>(UIViewMethodTable::didMoveToWindowSlot)(*this);
}

ObjCValue UIView::valueForUndefinedKey(std::string_view key) const
{
    return methods().implementation<UIViewUndefinedKeyImplementation>(
        UIViewMethodTable::valueForUndefinedKeySlot)(*this, key);
}

bool UIView::addMethod(std::string_view selector, UIViewImplementation implementation)
{
    return methods().add(selector, implementation);
}

bool UIView::hasInstanceMethod(std::string_view selector)
{
    return methods().find(selector).has_value();
}

// The table is shared, so the swap affects views that already exist as well as later ones.
bool UIView::exchangeImplementations(std::string_view first, std::string_view second)
{
    return methods().exchange(first, second);
}

bool UIView::replaceMethod(std::string_view selector, UIViewImplementation implementation)
{
    return methods().replace(selector, implementation);
}

// Returns false, with nothing called, when the selector is unknown or its slot yields no
// implementation of the void kind.
bool UIView::performVoidMethod(std::string_view selector)
{
    const auto slot = methods().find(selector);
    if (!slot)
        return false;
    const auto implementation = methods().implementation<UIViewVoidImplementation>(*slot);
    if (!implementation)
        return false;
    implementation(*this);
    return true;
}

// The same lookup as performVoidMethod(), for implementations that take a rectangle.
bool UIView::performRectMethod(std::string_view selector, CGRect rect)
{
    const auto slot = methods().find(selector);
    if (!slot)
        return false;
    const auto implementation = methods().implementation<UIViewRectImplementation>(*slot);
    if (!implementation)
        return false;
    implementation(*this, rect);
    return true;
}
