#pragma once

#include "core/commands/DataGrabberCommand.h"
#include "core/logging/Loggable.h"
#include "viewtree/xpath/SelectorsModel.h"

#include <memory>
#include <optional>
#include <string>

class NSTimer;
class UISearchBar;
class UITextField;
class UIViewController;

namespace velmora {

// Types a text into a text field or a search bar the way a keyboard reaches the control's
// delegate, one user-perceived character at a time, and answers whether the control then holds
// exactly that text. Runs on the main thread; not an operation, so never repeated or cancelled.
class SetText final : public DataGrabberCommand,
                      public Loggable,
                      public std::enable_shared_from_this<SetText> {
public:
    // Throws SocketCmdException: invalidFeedData without a text "value" (checked first) or a
    // "selector" object, noId without a usable "uid".
    explicit SetText(const JSONObject& data);
    SetText(std::string textValue, std::int64_t identifier, SelectorsModel model);
    ~SetText() override;

    SetText(const SetText&) = delete;
    SetText& operator=(const SetText&) = delete;

    LogTag defaultLoggingTag() const override { return LogTag::interactor; }
    CommandType type() const override { return CommandType::dataGrabber; }
    void setType(CommandType) override { }
    std::int64_t identifier() const override { return identifier_; }
    void setIdentifier(std::int64_t identifier) override { identifier_ = identifier; }
    std::string description() const override { return "SetText(id " + std::to_string(identifier_) + ")"; }

    std::shared_ptr<UIView> view() const override { return view_; }
    void setView(std::shared_ptr<UIView> view) override { view_ = std::move(view); }
    std::optional<SocketCmdError> errorCode() const override { return errorCode_; }
    JSONObject response() const override { return response_; }
    std::function<void()> completionBlock() const override { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) override { completionBlock_ = std::move(block); }
    std::shared_ptr<DataGrabberCommand> copyCommand() const override;
    void start() override { execute(); }

    void setSucceeded(bool succeeded);
    bool succeeded() const { return succeeded_; }

private:
    void execute();
    void setText(const std::shared_ptr<UIView>& target);
    void waitForPresentation(const std::shared_ptr<UIViewController>& presented);
    void fillTextField();
    void fillSearchBar(UISearchBar& searchBar);
    void fail(SocketCmdError error);
    void complete();

    std::shared_ptr<UIView> view_;
    std::function<void()> completionBlock_;
    std::int64_t identifier_ = 0;
    std::optional<SocketCmdError> errorCode_;
    SelectorsModel model_;
    std::string textValue_;
    std::shared_ptr<UITextField> textFieldResponder_;
    std::weak_ptr<UIViewController> observing_;
    std::shared_ptr<NSTimer> timer_;
    JSONObject response_ = JSONObject::object();
    bool succeeded_ = false;
};

} // namespace velmora
