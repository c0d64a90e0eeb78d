#include "commands/InspectMoveCmd.h"

#include "commands/CommandIdentifier.h"
#include "core/commands/SocketCmdError.h"
#include "core/presenter/OverlayPresenterProtocol.h"

#include <UIKit/UIScreen.h>

#include <cmath>

namespace velmora {

namespace {

// The fraction at key as a float; none unless a JSON number or boolean.
std::optional<float> fraction(const JSONObject& data, const char* key)
{
    const auto entry = data.find(key);
    if (entry == data.end())
        return std::nullopt;
    if (entry->is_boolean())
        return entry->get<bool>() ? 1.0F : 0.0F;
    if (entry->is_number())
        return static_cast<float>(entry->get<double>());
    return std::nullopt;
}

} // namespace

InspectMoveCmd::InspectMoveCmd(std::shared_ptr<OverlayPresenterProtocol> presenter, const JSONObject& data)
    : presenter_(std::move(presenter))
{
    setType(CommandType::admin);
    setIdentifier(requiredIdentifier(data, "uid"));
    const auto x = data.is_object() ? fraction(data, "x") : std::nullopt;
    const auto y = data.is_object() ? fraction(data, "y") : std::nullopt;
    if (!x || !y)
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    // The point is formed in single precision, as the pointer is placed on screen.
    const auto screen = UIScreen::mainScreen().bounds();
    const float pointX = *x * static_cast<float>(screen.size.width);
    const float pointY = *y * static_cast<float>(screen.size.height);
    // A fraction beyond float range gives no point the pointer could go to.
    if (!std::isfinite(pointX) || !std::isfinite(pointY))
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    position_ = {static_cast<double>(pointX), static_cast<double>(pointY)};
}

void InspectMoveCmd::start()
{
    VELM_LOG(LogLevel::debug, "mouse moved");
    if (!isCancelled() && presenter_) {
        presenter_->presentOverlay();
        presenter_->movePointer(position_);
    }
    setFinished(true);
}

} // namespace velmora
