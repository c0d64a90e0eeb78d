#include "commands/InspectSelectElement.h"

#include "commands/AdminCommandResponse.h"
#include "commands/CommandIdentifier.h"
#include "core/KeyWindow.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketsProtocol.h"
#include "core/presenter/OverlayPresenterProtocol.h"
#include "viewtree/selection/ViewConverter.h"

#include <UIKit/UIScreen.h>
#include <UIKit/UIWindow.h>

#include <cmath>

namespace velmora {

namespace {

bool isNumeric(const JSONObject& object, const char* key)
{
    const auto entry = object.find(key);
    return entry != object.end() && (entry->is_number() || entry->is_boolean());
}

double numericValue(const JSONObject& value)
{
    return value.is_boolean() ? (value.get<bool>() ? 1.0 : 0.0) : value.get<double>();
}

std::string describedIndex(const std::optional<std::int64_t>& index)
{
    return index ? "Optional(" + std::to_string(*index) + ")" : "nil";
}

} // namespace

InspectSelectElement::InspectSelectElement(std::shared_ptr<OverlayPresenterProtocol> viewPresenter,
    std::shared_ptr<SocketsProtocol> sockets, std::shared_ptr<ViewConverter> converter,
    const JSONObject& data)
    : presenter_(std::move(viewPresenter))
    , socketsManager_(std::move(sockets))
    , viewConverter_(std::move(converter))
{
    setType(CommandType::admin);
    setIdentifier(requiredIdentifier(data, "uid"));
    if (const auto coordinates = data.find("coordinates"); coordinates != data.end()) {
        if (!coordinates->is_object() || !isNumeric(*coordinates, "x") || !isNumeric(*coordinates, "y"))
            throw SocketCmdException(SocketCmdError::invalidFeedData);
        selectedOption_ = SelectElementOption::byPosition;
        position_ = {numericValue(coordinates->at("x")), numericValue(coordinates->at("y"))};
    } else if (const auto id = data.find("_id"); id != data.end()) {
        selectedOption_ = SelectElementOption::byId;
        if (id->is_string())
            selectedId_ = id->get<std::string>();
    } else if (const auto selectors = data.find("selectors"); selectors != data.end()) {
        if (!selectors->is_object())
            throw SocketCmdException(SocketCmdError::invalidFeedData);
        selectedOption_ = SelectElementOption::bySelectors;
        selectorsModel_.emplace(*selectors);
        VELM_LOG(LogLevel::debug,
            "create xPath using " + selectors->dump()
                + ", multipleId = " + describedIndex(selectorsModel_->xPathReturnIdx()));
    }
}

XMLSelectionResult InspectSelectElement::selectElement(CGPoint atRelativePosition)
{
    const auto screen = UIScreen::mainScreen().bounds();
    const CGPoint point {atRelativePosition.x * screen.size.width, atRelativePosition.y * screen.size.height};
    // A fraction far out of range gives no point on any screen: nothing is there to select.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return {};
    if (presenter_)
        presenter_->movePointer(point);
    return viewConverter_->selectElement(point, keyWindow());
}

XMLSelectionResult InspectSelectElement::select()
{
    switch (selectedOption_) {
    case SelectElementOption::byId:
        return viewConverter_->selectElementById(selectedId_, keyWindow());
    case SelectElementOption::bySelectors:
        return selectorsModel_ ? viewConverter_->selectElement(
                   selectorsModel_->xPath(), keyWindow(), selectorsModel_->xPathReturnIdx())
                               : viewConverter_->selectElement(std::string(), keyWindow(), std::nullopt);
    case SelectElementOption::byPosition:
        return selectElement(position_);
    case SelectElementOption::byMickeyFinger:
        break;
    }
    const CGPoint pointer = presenter_ ? presenter_->pointerPosition() : CGPoint {};
    return viewConverter_->selectElement(pointer, keyWindow());
}

JSONObject InspectSelectElement::replyElement(const XMLSelectionResult& result) const
{
    auto element = result.elementJSON.value_or(JSONObject::object());
    if (selectedOption_ == SelectElementOption::bySelectors && selectorsModel_) {
        element["selectors"] = selectorsModel_->selectors();
    } else {
        auto selectors = JSONObject::object();
        if (const auto xpath = element.find("xpath"); xpath != element.end() && xpath->is_string())
            selectors["xpath"] = *xpath;
        element["selectors"] = std::move(selectors);
    }
    element.erase("xpath");
    return element;
}

void InspectSelectElement::start()
{
    if (isCancelled() || !viewConverter_) {
        setFinished(true);
        return;
    }
    const auto result = select();
    if (isCancelled()) {
        setFinished(true);
        return;
    }
    const bool found = result.elementJSON.has_value();
    if (socketsManager_)
        socketsManager_->sendResponse(
            AdminCommandResponse::element(replyElement(result), identifier(), !found, result.totalCount)
                .json(),
            *this);
    if (found) {
        if (presenter_)
            presenter_->showSelection(
                {result.elementFrame, result.selectedId, result.parentsIds, std::nullopt}, true);
        VELM_LOG(LogLevel::debug,
            "SUCCESS. Cmd(id: " + std::to_string(identifier()) + ") select element finished");
    } else {
        if (presenter_)
            presenter_->showElementNotFound();
        VELM_LOG(LogLevel::debug,
            "FAILURE. Cmd(id: " + std::to_string(identifier())
                + " select element failed: unable find element");
    }
    setFinished(true);
}

} // namespace velmora
