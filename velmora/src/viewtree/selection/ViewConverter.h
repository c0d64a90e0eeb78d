#pragma once

#include "core/JSONObject.h"
#include "core/commands/NotFound.h"
#include "core/logging/Loggable.h"
#include "viewtree/build/StructureJSON.h"
#include "viewtree/selection/XMLSelectionResult.h"

#include <QuartzCore/CGPoint.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIView;
class UIViewController;
class UIWindow;

namespace velmora {

class SuggestedElementsManager;
class XMLAdapter;
class XMLBuildOption;

// Selects elements of the view tree and keeps the last selection between requests, so that
// stepping under or upper starts from it. Each selection builds the tree under root anew; a
// missing root selects nothing. Used by one command at a time (the shared one on the serial
// queue), so its state takes no lock.
class ViewConverter : public Loggable {
public:
    virtual ~ViewConverter() = default;

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }

    // The structure of view's basic tree, [its structure dictionary]; [{}] when nothing was
    // built, none when the tree is nested too deep to send.
    virtual std::optional<StructureJSON> buildStructure(UIView& view) const;
    // The first element named "VideoPlayer" in document order, described by a single-element
    // build with the window's controller information. No "xpath".
    virtual XMLSelectionResult selectVideoPlayer(const std::shared_ptr<UIView>& root);
    // The hit at index (the first without one) of query, described again with all attributes;
    // totalCount is the number of hits. A rejected query gives the invalidXPath result. No "xpath".
    virtual XMLSelectionResult selectElement(
        const std::string& byXPath, const std::shared_ptr<UIView>& root, std::optional<std::int64_t> index);
    // The topmost element whose frame holds the point; totalCount is the number of elements under
    // it. With "xpath".
    virtual XMLSelectionResult selectElement(CGPoint at, const std::shared_ptr<UIView>& root);
    // The view with this element identifier. With "xpath".
    virtual XMLSelectionResult selectElementById(
        const std::string& byId, const std::shared_ptr<UIView>& root);
    // The view tree from view down; none when view is left out.
    virtual std::shared_ptr<XMLAdapter> buildXML(UIView& from, const XMLBuildOption& option,
        const std::shared_ptr<SuggestedElementsManager>& suggestedManager) const;
    // The element a step (+1 upper, -1 under) from the current stacking position among the
    // elements under the anchor point; the selection itself stays. With "xpath".
    virtual XMLSelectionResult shiftSelection(std::int64_t by, const std::shared_ptr<UIView>& root);
    // One hit of query in the tree built with option (the first without index), or the empty
    // result. Changes no state.
    virtual XMLSelectionResult evaluate(const std::string& xPath, const XMLBuildOption& option,
        const std::shared_ptr<UIView>& root, std::optional<std::int64_t> index) const;
    // The window's root view controller, read on the main thread.
    virtual std::shared_ptr<UIViewController> rootViewController(const std::shared_ptr<UIWindow>& of) const;

    // The view with this identifier as one element with all its attributes (and its "XPath"
    // when asked), count 1. Changes no state.
    XMLSelectionResult selectElementById(
        const std::string& byId, const std::shared_ptr<UIView>& root, bool includingXPath) const;
    // The last of results, or the empty result.
    static XMLSelectionResult lastSelection(const std::vector<XMLSelectionResult>& in);

    // The element identifier of the last element a selection found.
    std::optional<std::string> selectedElementId;
    // The stacking position under the anchor point; NotFound means not set.
    std::int64_t zAxisOffset = NotFound;
    // The centre of the last found element's frame, in window coordinates.
    CGPoint anchorSelectionPoint;

private:
    // Every selection starts by dropping the anchor and the stacking position.
    void beginSelection();
    // A found element becomes the selection, anchored at its frame's centre.
    void endSelection(const XMLSelectionResult& result);
    // The last hit of the point query, the topmost element under the point; the empty result
    // for none.
    XMLSelectionResult topmostElement(CGPoint at, UIView& root) const;
    // The identifier of the element by steps above or below the stacking position, with the
    // offset moved; none when the selection is not in the stack under the anchor.
    std::optional<std::string> shiftedElementId(std::int64_t by, UIView& root);
};

} // namespace velmora
