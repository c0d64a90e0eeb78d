#include "viewtree/build/XMLBuilderParameter.h"

#include "viewtree/build/XMLBuildOption.h"
#include "viewtree/suggestions/UIView+SuggestableElements.h"
#include "viewtree/xpath/NullXPathSelector.h"

#include <utility>

namespace velmora {

XMLBuilderParameter::XMLBuilderParameter(std::shared_ptr<const ControllerInformation> controllerInfo,
    std::shared_ptr<SuggestedElementsManager> manager, std::shared_ptr<const XPathSelector> parentXPath,
    bool includingXPath, bool includingNodes)
    : controllerInfo_(std::move(controllerInfo))
    , manager_(std::move(manager))
    , parentXPath_(parentXPath ? std::move(parentXPath) : std::make_shared<NullXPathSelector>())
    , includingXPath_(includingXPath)
    , includingNodes_(includingNodes)
{
}

XMLBuilderParameter XMLBuilderParameter::adjusted(const XMLBuildOption& option) const
{
    return XMLBuilderParameter(controllerInfo_, manager_, parentXPath_,
        option.optionCase() == XMLBuildOption::Case::suggestions,
        option.optionCase() != XMLBuildOption::Case::element);
}

std::shared_ptr<const XMLBuilderParameter> XMLBuilderParameter::childParameter(
    UIView& view, const std::shared_ptr<const XPathSelector>& xPath) const
{
    auto childManager = manager_ && canHaveSuggestedSubviewsBy(view, *manager_) ? manager_ : nullptr;
    std::shared_ptr<const XPathSelector> parent;
    if (includingXPath_)
        parent = xPath;
    else
        parent = std::make_shared<NullXPathSelector>();
    return std::make_shared<XMLBuilderParameter>(
        controllerInfo_, std::move(childManager), std::move(parent), includingXPath_, includingNodes_);
}

const ControllerAttributes* XMLBuilderParameter::controllerEntry(const std::string& identifier) const
{
    if (!controllerInfo_)
        return nullptr;
    const auto entry = controllerInfo_->find(identifier);
    return entry == controllerInfo_->end() ? nullptr : &entry->second;
}

} // namespace velmora
