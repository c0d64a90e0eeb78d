/*
 * Runs one walk over a window on the main thread and feeds several outputs at once: the suggestion
 * collector and, on request, a structure writer and an XML writer. Sharing the walk makes the
 * suggestions and the texts describe the same state of the views. The results are taken from the
 * outputs only after the walk has ended.
 */
#include "viewtree/suggestions/SuggestionTree.h"

#include "core/RunOnMainThread.h"
#include "viewtree/build/StructureTextWriter.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/ViewConverter+BuildXML.h"
#include "viewtree/build/XMLAttributeProviders.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/build/XMLTextWriter.h"
#include "viewtree/suggestions/SuggestionCollector.h"
#include "viewtree/walk/ViewTreeOutputs.h"

#include <Foundation/NSThread.h>
#include <UIKit/UIWindow.h>

#include <functional>
#include <utility>

namespace velmora {

// Off main, the function calls itself on main and waits for the tree, so the references its lambda
// captures stay valid during the build.
std::optional<SuggestionTree> buildSuggestionTree(
    UIWindow& window, const std::shared_ptr<SuggestedElementsManager>& manager, SuggestionTreeTexts texts)
{
    // The writers are made on main too, where the walk writes.
    if (!NSThread::isMainThread())
        return runOnMainThread([&] { return buildSuggestionTree(window, manager, texts); });
    const auto option = XMLBuildOption::suggestions();
    const XMLBuilderParameter parameter(
        controllerInformation(window, manager), manager, nullptr, false, false);
    XMLBuildReader reader(option, parameter);
    SuggestionCollector suggestions;
    std::optional<StructureTextWriter> structure;
    std::optional<XMLTextWriter> xml;
    // This list holds references only, so the collector and the optionals are declared before it
    // and must not be reset while the walk writes.
    std::vector<std::reference_wrapper<ViewTreeOutput>> outputs {suggestions};
    if (texts.structure)
        outputs.push_back(structure.emplace());
    if (texts.xml)
        outputs.push_back(xml.emplace(OutputKind::otherXML));
    ViewTreeOutputs all(std::move(outputs));
    const auto depth = walkViewTree(window, buildRules(option, parameter), &reader, all);
    // No depth means that there is no tree, so nothing is taken from the outputs.
    if (!depth)
        return std::nullopt;
    SuggestionTree tree;
    tree.suggestions = suggestions.take();
    if (structure)
        tree.structureList = structure->take();
    if (xml)
        tree.xmlText = xml->take();
    tree.depth = *depth;
    return tree;
}

} // namespace velmora
