#pragma once

#include "core/JSONObject.h"
#include "core/commands/SocketCmdError.h"
#include "core/commands/SocketCommandProtocol.h"

#include <functional>
#include <memory>
#include <optional>

class UIView;

namespace velmora {

// What a command of the "dataGrabber" kind offers to the data grabber: a view to search from, its
// outcome, a completion and a fresh copy for repetition.
class DataGrabberCommand : public virtual SocketCommandProtocol {
public:
    // The view the command searches from; none until the data grabber gives one.
    virtual std::shared_ptr<UIView> view() const = 0;
    virtual void setView(std::shared_ptr<UIView> view) = 0;
    // The error of the last run; none when it succeeded.
    virtual std::optional<SocketCmdError> errorCode() const = 0;
    // The reply of the last run.
    virtual JSONObject response() const = 0;
    // For operations, the operation's own completion; for other commands, called when they are done.
    virtual std::function<void()> completionBlock() const = 0;
    virtual void setCompletionBlock(std::function<void()> block) = 0;
    // A new, unstarted command of the same class, identifier, type, interval and request, with no
    // view, completion, response or error.
    virtual std::shared_ptr<DataGrabberCommand> copyCommand() const = 0;
    virtual void start() = 0;
    // True for the command that only stops another one's repetition: the data grabber cancels by
    // its identifier and never queues, starts or reports it.
    virtual bool isCancelInterval() const { return false; }
};

} // namespace velmora
