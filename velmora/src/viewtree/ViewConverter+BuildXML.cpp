#include "viewtree/ViewConverter+BuildXML.h"

#include "core/KeyWindow.h"
#include "core/RunOnMainThread.h"
#include "core/logging/DiskStream.h"
#include "core/logging/Logger.h"
#include "viewtree/UIView+XML.h"
#include "viewtree/UIView+XMLText.h"
#include "viewtree/UIViewController+ControllerXML.h"
#include "viewtree/ViewConverter.h"
#include "viewtree/ViewTreeDepth.h"
#include "viewtree/XMLAdapter.h"
#include "viewtree/XMLBuildOption.h"
#include "viewtree/XMLBuilderParameter.h"
#include "viewtree/XMLElement+Dictionary.h"

#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

namespace velmora {

#define CONVERTER_LOG(level, message)                                                                        \
    converter.log((level), __FILE__, __func__, __LINE__, [&] { return std::string(message); })

static std::shared_ptr<DiskStream> diskStream()
{
    const auto logger = Logger::shared();
    return logger ? logger->diskStreamLogger() : nullptr;
}

static std::shared_ptr<const ControllerInformation> controllerInformation(
    UIView& view, const std::shared_ptr<SuggestedElementsManager>& suggestedManager)
{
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
    const XMLBuilderParameter root(
        controllerInformation(view, suggestedManager), suggestedManager, nullptr, false, false);
    const auto wrapper = buildXMLWrapper(view, option, root);
    CONVERTER_LOG(LogLevel::debug, "View tree XML was generated");
    if (!wrapper)
        return nullptr;
    const auto& adapter = wrapper->xml();
    if (const auto stream = diskStream())
        stream->writeXML(adapter->xml() ? adapter->xml()->xmlString() : std::string(), LogLevel::debug);
    return adapter;
}

std::shared_ptr<XMLAdapter> buildXMLForEvaluation(
    const ViewConverter& converter, UIView& view, const XMLBuildOption& option)
{
    CONVERTER_LOG(LogLevel::debug, "Generating view tree XML");
    const XMLBuilderParameter root(controllerInformation(view, nullptr), nullptr, nullptr, false, false);
    auto text = buildXMLText(view, option, root);
    CONVERTER_LOG(LogLevel::debug, "View tree XML was generated");
    if (!text)
        return nullptr;
    if (const auto stream = diskStream())
        stream->writeXML(text->text, LogLevel::debug);
    return std::make_shared<XMLAdapter>(std::move(*text));
}

std::optional<JSONObject> buildStructure(const ViewConverter& converter, UIView& view)
{
    const auto tree = buildXML(converter, view, XMLBuildOption::basic(), nullptr);
    if (!tree)
        return JSONObject::object();
    if (!tree->xml()) {
        JSONObject structure = JSONObject::object();
        if (const auto stream = diskStream())
            stream->writeJSON(structure, LogLevel::debug);
        return structure;
    }
    // The JSON writer refuses a reply nested beyond its limit: an answer that would vanish is
    // reported instead.
    if (tree->xml()->depth() > structureDepthLimit) {
        CONVERTER_LOG(LogLevel::error,
            "View tree is nested deeper than " + std::to_string(structureDepthLimit) + " levels");
        return std::nullopt;
    }
    auto structure = dictionaryRepresentation(*tree->xml());
    if (const auto stream = diskStream())
        stream->writeJSON(structure, LogLevel::debug);
    return structure;
}

} // namespace velmora
