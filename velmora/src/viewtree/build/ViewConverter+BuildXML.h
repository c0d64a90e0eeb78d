#pragma once

#include "core/JSONObject.h"
#include "viewtree/build/StructureJSON.h"
#include "viewtree/controllers/UIViewController+ControllerXML.h"

#include <memory>
#include <optional>

class UIView;

namespace velmora {

class SuggestedElementsManager;
class ViewConverter;
class XMLAdapter;
class XMLBuildOption;

// The controller information of view's window (the key window when view is no window), with
// what suggestedManager may suggest; none without a window or a root controller. Any thread:
// the controllers are read on the main thread.
std::shared_ptr<const ControllerInformation> controllerInformation(
    UIView& view, const std::shared_ptr<SuggestedElementsManager>& suggestedManager);

// The view tree from view down, with the controller information of its window; none when view
// is left out. Writes the XML dump. The caller's thread; UIKit is read on the main thread.
std::shared_ptr<XMLAdapter> buildXML(const ViewConverter& converter, UIView& view,
    const XMLBuildOption& option, const std::shared_ptr<SuggestedElementsManager>& suggestedManager);

// The same tree as buildXML without a suggestion manager, with the same log lines and dump, as
// an adapter that knows its text alone: what XPath evaluations need, without the element tree
// where the option allows (see buildXMLText).
std::shared_ptr<XMLAdapter> buildXMLForEvaluation(
    const ViewConverter& converter, UIView& view, const XMLBuildOption& option);

// The structure of view's basic tree, [its structure dictionary], also written as the JSON dump;
// [{}] when nothing was built (no dump then). None (logged) when the tree is nested too deep to
// be sent whole. Writes buildXML's log lines and XML dump.
std::optional<StructureJSON> buildStructure(const ViewConverter& converter, UIView& view);

} // namespace velmora
