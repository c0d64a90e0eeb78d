#pragma once

#include "viewtree/controllers/UIViewController+ControllerXML.h"

#include <memory>

class UIView;

namespace velmora {

class SuggestedElementsManager;
class XMLBuildOption;
class XPathSelector;

// The context of one view's build; each level of the tree gets a fresh one. Never changed after
// it is made, so a subtree may be built on another thread.
class XMLBuilderParameter {
public:
    XMLBuilderParameter(std::shared_ptr<const ControllerInformation> controllerInfo,
        std::shared_ptr<SuggestedElementsManager> manager, std::shared_ptr<const XPathSelector> parentXPath,
        bool includingXPath, bool includingNodes);
    virtual ~XMLBuilderParameter() = default;

    // Absent for single-element builds.
    const std::shared_ptr<const ControllerInformation>& controllerInfo() const { return controllerInfo_; }
    // Present only in suggestion builds, and only where suggested views may stand.
    const std::shared_ptr<SuggestedElementsManager>& manager() const { return manager_; }
    const std::shared_ptr<const XPathSelector>& parentXPath() const { return parentXPath_; }
    bool includingXPath() const { return includingXPath_; }
    bool includingNodes() const { return includingNodes_; }

    // A copy that writes XPaths exactly for suggestion builds and builds children for every
    // option but element.
    XMLBuilderParameter adjusted(const XMLBuildOption& option) const;

    // The parameter for view's children: the manager only when view may have suggested
    // subviews, the view's selector as parent only when XPaths are written.
    virtual std::shared_ptr<const XMLBuilderParameter> childParameter(
        UIView& view, const std::shared_ptr<const XPathSelector>& xPath) const;

    // The controller information's entry for the view with this identifier, when it has one.
    const ControllerAttributes* controllerEntry(const std::string& identifier) const;

private:
    std::shared_ptr<const ControllerInformation> controllerInfo_;
    std::shared_ptr<SuggestedElementsManager> manager_;
    std::shared_ptr<const XPathSelector> parentXPath_;
    bool includingXPath_;
    bool includingNodes_;
};

} // namespace velmora
