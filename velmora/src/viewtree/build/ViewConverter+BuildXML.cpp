/*
 * Builds a view's XML as an element tree, as text alone, or as text together with its structure
 * list, and writes the log lines and dumps that go with it. Each build first gathers the window's
 * controller information, then passes it to the walk in a root parameter. buildStructure takes the
 * text path and walks the views again for an element tree only in two cases: the dump needs a tree
 * deeper than the text holds, or the structure list holds a refused value.
 */
#include "viewtree/build/ViewConverter+BuildXML.h"

#include "core/KeyWindow.h"
#include "core/RunOnMainThread.h"
#include "core/logging/DiskStream.h"
#include "core/logging/Logger.h"
#include "viewtree/build/UIView+XML.h"
#include "viewtree/build/UIView+XMLText.h"
#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/build/XMLBuilderParameter.h"
#include "viewtree/build/XMLElement+Dictionary.h"
#include "viewtree/build/XMLWrapper.h"
#include "viewtree/controllers/UIViewController+ControllerXML.h"
#include "viewtree/selection/ViewConverter.h"
#include "viewtree/selection/XMLAdapter.h"
#include "viewtree/walk/ViewTreeDepth.h"

#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

namespace velmora {

// A macro so that file, function and line are those of the logging place. It needs a variable
// named converter in scope, and the message is built only when the logger calls the lambda.
#define CONVERTER_LOG(level, message)                                                                        \
    converter.log((level), __FILE__, __func__, __LINE__, [&] { return std::string(message); })

std::shared_ptr<const ControllerInformation> controllerInformation(
    UIView& view, const std::shared_ptr<SuggestedElementsManager>& suggestedManager)
{
    // Holds the key window for the rest of the function, because window is only a bare pointer to
    // it; declared inside the if, it would let go too early.
    std::shared_ptr<UIWindow> key;
    auto* window = dynamic_cast<UIWindow*>(&view);
    if (!window) {
        key = keyWindow();
        window = key.get();
    }
    if (!window)
        return nullptr;
    const auto root = runOnMainThread([&] { return window->rootViewController(); });
    if (!root)
        return nullptr;
    return std::make_shared<const ControllerInformation>(
        controllerViewAttrsWithManaged(*root, suggestedManager));
}

std::shared_ptr<XMLAdapter> buildXML(const ViewConverter& converter, UIView& view,
    const XMLBuildOption& option, const std::shared_ptr<SuggestedElementsManager>& suggestedManager)
{
    CONVERTER_LOG(LogLevel::debug, "Generating view tree XML");
    // The manager goes in twice: into the controller information, and into the parameter that the
    // attribute providers read.
    const XMLBuilderParameter root(
        controllerInformation(view, suggestedManager), suggestedManager, nullptr, false, false);
    const auto wrapper = buildXMLWrapper(view, option, root);
    CONVERTER_LOG(LogLevel::debug, "View tree XML was generated");
    // With the start view left out there is no dump, though both log lines have been written.
    if (!wrapper)
        return nullptr;
    const auto& adapter = wrapper->xml();
    // The tree is serialized only when a disk stream exists; an adapter without an element is
    // dumped as an empty string.
    if (const auto stream = Logger::sharedDiskStream())
        stream->writeXML(adapter->xml() ? adapter->xml()->xmlString() : std::string(), LogLevel::debug);
    return adapter;
}

std::shared_ptr<XMLAdapter> buildXMLForEvaluation(
    const ViewConverter& converter, UIView& view, const XMLBuildOption& option)
{
    CONVERTER_LOG(LogLevel::debug, "Generating view tree XML");
    const XMLBuilderParameter root(controllerInformation(view, nullptr), nullptr, nullptr, false, false);
    // Not const, because the text is moved into the adapter at the end; the dump has to read it
    // before that.
    auto text = buildXMLText(view, option, root);
    CONVERTER_LOG(LogLevel::debug, "View tree XML was generated");
    if (!text)
        return nullptr;
    if (const auto stream = Logger::sharedDiskStream())
        stream->writeXML(text->text, LogLevel::debug);
    return std::make_shared<XMLAdapter>(std::move(*text));
}

// The basic tree's element tree; null when the build gives no element.
static std::shared_ptr<XMLAdapter> basicElementTree(UIView& view, const XMLBuilderParameter& root)
{
    // Checks the wrapper, its adapter and the adapter's element, so callers that get a non-null
    // result may dereference xml() without a further test.
    const auto wrapper = buildXMLWrapper(view, XMLBuildOption::basic(), root);
    if (!wrapper || !wrapper->xml() || !wrapper->xml()->xml())
        return nullptr;
    return wrapper->xml();
}

// buildXML's basic tree, with its log lines and dump, written as text together with its
// structure list, without an element tree or a JSON tree.
static std::optional<XMLAndStructureText> buildXML(const ViewConverter& converter, UIView& view)
{
    CONVERTER_LOG(LogLevel::debug, "Generating view tree XML");
    const XMLBuilderParameter root(controllerInformation(view, nullptr), nullptr, nullptr, false, false);
    auto texts = buildBasicXMLAndStructureText(view, root);
    CONVERTER_LOG(LogLevel::debug, "View tree XML was generated");
    if (!texts)
        return std::nullopt;
    if (const auto stream = Logger::sharedDiskStream()) {
        // The text stops below the parser's depth limit; the dump holds the whole tree.
        const auto whole = texts->xml.depth > viewTreeDepthLimit ? basicElementTree(view, root) : nullptr;
        // Falls back to the cut text when the second walk gives no element.
        stream->writeXML(whole ? whole->xml()->xmlString() : texts->xml.text, LogLevel::debug);
    }
    return texts;
}

// Three results: [{}] when nothing was built, none when the tree is too deep, else the list as
// text or, for a refused value, as a node object. The depth is tested before the list is looked
// at, so a tree that is too deep is never dumped as JSON.
std::optional<StructureJSON> buildStructure(const ViewConverter& converter, UIView& view)
{
    auto texts = buildXML(converter, view);
    if (!texts)
        return StructureJSON::emptyObject();
    const auto stream = Logger::sharedDiskStream();
    // The JSON writer refuses a reply nested beyond its limit: an answer that would vanish is
    // reported instead.
    if (texts->xml.depth > structureDepthLimit) {
        // A tree of exactly structureDepthLimit levels still passes; one level more ends here,
        // after buildXML has already written the XML dump.
        CONVERTER_LOG(LogLevel::error,
            "View tree is nested deeper than " + std::to_string(structureDepthLimit) + " levels");
        return std::nullopt;
    }
    if (!texts->structureList) {
        // A value the writer refuses: the dictionary, whose dump and reply then fail as they did.
        const XMLBuilderParameter root(controllerInformation(view, nullptr), nullptr, nullptr, false, false);
        // This walk reads the views anew, so it can come back without an element; an empty object
        // then stands in for the dictionary.
        const auto tree = basicElementTree(view, root);
        auto node = tree ? dictionaryRepresentation(*tree->xml()) : JSONObject::object();
        if (stream)
            stream->writeJSON(node, LogLevel::debug);
        return StructureJSON {{}, std::move(node)};
    }
    // The dump comes before the return, which moves the list's text away.
    if (stream)
        stream->writeJSONText(*texts->structureList, LogLevel::debug);
    return StructureJSON {std::move(*texts->structureList), std::nullopt};
}

} // namespace velmora
