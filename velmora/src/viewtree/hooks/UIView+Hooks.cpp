#include "viewtree/hooks/UIView+Hooks.h"

#include "core/ViewsDispatcher.h"
#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "core/presenter/ViewHookPresenter.h"
#include "viewtree/attributes/UIView+Identifier.h"

#include <UIKit/UIView.h>
#include <UIKit/UIWindow.h>

#include <velmora/Velmora.h>

#include <mutex>
#include <string>
#include <string_view>

namespace velmora {

namespace {

constexpr std::string_view didMoveToWindowSelector = "velmora_didMoveToWindow";
constexpr std::string_view setFrameSelector = "velmora_setFrame:";
constexpr std::string_view setBoundsSelector = "velmora_setBounds:";

bool isOverlayView(const UIView& view)
{
    const auto& identifier = view.accessibilityIdentifier();
    return identifier && isOverlayAccessibilityIdentifier(*identifier);
}

// Calls tell with the presenter and the view's identifier, unless the view is one of the
// overlay's own or the agent does not exist yet.
template <typename Tell> void tellPresenter(UIView& view, const Tell& tell)
{
    if (isOverlayView(view))
        return;
    const auto dispatcher = ViewsDispatcher::shared();
    // Before the agent exists a view keeps no identifier of ours.
    if (!dispatcher)
        return;
    const auto viewId = velmoraIdentifier(view);
    if (dispatcher->overlayPresenter)
        tell(*dispatcher->overlayPresenter, viewId);
}

// Exchanges the two only when both are in the table, so a missing one changes nothing.
void exchangeImplementations(std::string_view original, std::string_view replacement)
{
    if (UIView::hasInstanceMethod(original) && UIView::hasInstanceMethod(replacement))
        UIView::exchangeImplementations(original, replacement);
}

void install(std::string_view original, std::string_view replacement, UIViewImplementation implementation)
{
    UIView::addMethod(replacement, implementation);
    exchangeImplementations(original, replacement);
}

} // namespace

void velmora_didMoveToWindow(UIView& view)
{
    // After the exchange this selector leads to the view's own implementation.
    view.performVoidMethod(didMoveToWindowSelector);
    if (view.window())
        return;
    tellPresenter(view,
        [](ViewHookPresenter& presenter, const std::string& viewId) { presenter.removeOverlays(viewId); });
}

void velmora_setFrame(UIView& view, CGRect frame)
{
    view.performRectMethod(setFrameSelector, frame);
    tellPresenter(view, [&](ViewHookPresenter& presenter, const std::string& viewId) {
        presenter.reflectViewChange(/*isBounds=*/false, viewId, frame);
    });
}

void velmora_setBounds(UIView& view, CGRect bounds)
{
    view.performRectMethod(setBoundsSelector, bounds);
    tellPresenter(view, [&](ViewHookPresenter& presenter, const std::string& viewId) {
        presenter.reflectViewChange(/*isBounds=*/true, viewId, bounds);
    });
}

void swizzle()
{
    // One flag per pair: a second exchange would put the view's own method back.
    static std::once_flag windowHook;
    static std::once_flag frameHook;
    static std::once_flag boundsHook;
    std::call_once(windowHook, [] {
        install(
            "didMoveToWindow", didMoveToWindowSelector, UIViewVoidImplementation {&velmora_didMoveToWindow});
    });
    std::call_once(frameHook,
        [] { install("setFrame:", setFrameSelector, UIViewRectImplementation {&velmora_setFrame}); });
    std::call_once(boundsHook,
        [] { install("setBounds:", setBoundsSelector, UIViewRectImplementation {&velmora_setBounds}); });
}

} // namespace velmora
