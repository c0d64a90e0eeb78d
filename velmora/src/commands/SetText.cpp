#include "commands/SetText.h"

#include "commands/CommandIdentifier.h"
#include "commands/ElementLookup.h"
#include "commands/UserPerceivedCharacters.h"
#include "core/KeyWindow.h"
#include "core/commands/ErrorResponse.h"
#include "viewtree/build/UIView+Lookup.h"

#include <Foundation/NSTimer.h>
#include <UIKit/UISearchBar.h>
#include <UIKit/UISearchBarDelegate.h>
#include <UIKit/UITextField.h>
#include <UIKit/UITextFieldDelegate.h>
#include <UIKit/UIViewController.h>
#include <UIKit/UIWindow.h>

namespace velmora {

namespace {

constexpr double presentationPollSeconds = 0.1;

// Where a typed character goes: the end of the current text, replacing nothing.
NSRange insertionPoint(const std::string& text)
{
    return NSRange {text.size(), 0};
}

} // namespace

SetText::SetText(const JSONObject& data)
    : model_(JSONObject::object())
{
    const auto value = data.is_object() ? data.find("value") : data.end();
    if (!data.is_object() || value == data.end() || !value->is_string()) {
        VELM_LOG(LogLevel::debug, "can't init SetText wihtout value");
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    }
    textValue_ = value->get<std::string>();
    identifier_ = requiredIdentifier(data, "uid");
    const auto selector = data.find("selector");
    if (selector == data.end() || !selector->is_object())
        throw SocketCmdException(SocketCmdError::invalidFeedData);
    model_ = SelectorsModel(*selector);
    response_ = JSONObject {{"setText", false}, {"uid", identifier_}};
}

SetText::SetText(std::string textValue, std::int64_t identifier, SelectorsModel model)
    : identifier_(identifier)
    , model_(std::move(model))
    , textValue_(std::move(textValue))
{
}

SetText::~SetText()
{
    if (timer_)
        timer_->invalidate();
}

std::shared_ptr<DataGrabberCommand> SetText::copyCommand() const
{
    return std::make_shared<SetText>(textValue_, identifier_, model_);
}

void SetText::setSucceeded(bool succeeded)
{
    succeeded_ = succeeded;
    if (succeeded)
        response_ = JSONObject {{"setText", true}, {"uid", identifier_}};
}

void SetText::complete()
{
    if (const auto block = completionBlock_)
        block();
}

void SetText::fail(SocketCmdError error)
{
    errorCode_ = error;
    response_ = errorResponse(error, identifier_);
    complete();
}

void SetText::execute()
{
    XMLSelectionResult result;
    try {
        result = findElement(model_, view_);
    } catch (const SocketCmdException& exception) {
        fail(exception.error());
        return;
    }
    if (result.selectedId && view_) {
        if (auto target = findView(view_, *result.selectedId).view) {
            setText(target);
            return;
        }
    }
    response_ = JSONObject {{"elementExists", false}, {"uid", identifier_}};
    complete();
}

void SetText::setText(const std::shared_ptr<UIView>& target)
{
    if (!target->canBecomeFirstResponder()) {
        VELM_LOG(LogLevel::warning, "element can not Become First Responder");
        fail(SocketCmdError::setTextFailed);
        return;
    }
    if (auto textField = std::dynamic_pointer_cast<UITextField>(target)) {
        textFieldResponder_ = std::move(textField);
        const auto window = keyWindow();
        const auto root = window ? window->rootViewController() : nullptr;
        const auto presented = root ? root->presentedViewController() : nullptr;
        if (presented && presented->isBeingPresented())
            waitForPresentation(presented);
        else
            fillTextField();
        return;
    }
    if (auto searchBar = std::dynamic_pointer_cast<UISearchBar>(target)) {
        fillSearchBar(*searchBar);
        return;
    }
    VELM_LOG(LogLevel::warning, "Can't Set Text for required element");
    fail(SocketCmdError::setTextFailed);
}

void SetText::waitForPresentation(const std::shared_ptr<UIViewController>& presented)
{
    observing_ = presented;
    std::weak_ptr<SetText> weakSelf = weak_from_this();
    timer_ = NSTimer::scheduledTimer(presentationPollSeconds, /*repeats=*/true, [weakSelf](NSTimer& timer) {
        const auto self = weakSelf.lock();
        if (!self) {
            timer.invalidate();
            return;
        }
        // A controller that went away is no longer being presented either: fill then.
        if (const auto observed = self->observing_.lock(); observed && observed->isBeingPresented())
            return;
        timer.invalidate();
        self->fillTextField();
    });
}

void SetText::fillTextField()
{
    const auto textField = textFieldResponder_;
    if (!textField) {
        complete();
        return;
    }
    if (const auto delegate = textField->delegate();
        delegate && delegate->respondsToSelector(UITextFieldDelegate::shouldClearSelector))
        delegate->textFieldShouldClear(*textField);
    textField->setText(std::nullopt);
    const auto delegate = textField->delegate();
    const bool asks
        = delegate && delegate->respondsToSelector(UITextFieldDelegate::shouldChangeCharactersSelector);
    // One buffer for every character, which the delegate reads by reference.
    std::string character;
    forEachUserPerceivedCharacter(textValue_, [&](std::string_view typed) {
        character.assign(typed);
        if (!asks || delegate->textField(*textField, insertionPoint(textField->text()), character))
            textField->insertText(character);
    });
    if (const auto endDelegate = textField->delegate();
        endDelegate && endDelegate->respondsToSelector(UITextFieldDelegate::didEndEditingSelector))
        endDelegate->textFieldDidEndEditing(*textField);
    setSucceeded(textField->text() == textValue_);
    complete();
}

void SetText::fillSearchBar(UISearchBar& searchBar)
{
    searchBar.setText(std::nullopt);
    // The bar's text is its field's: typing there grows it in place.
    const auto field = searchBar.searchTextField();
    const auto delegate = searchBar.delegate();
    const bool asks = delegate && delegate->respondsToSelector(UISearchBarDelegate::shouldChangeTextSelector);
    std::string character;
    forEachUserPerceivedCharacter(textValue_, [&](std::string_view typed) {
        character.assign(typed);
        if (asks && !delegate->searchBar(searchBar, insertionPoint(searchBar.text()), character))
            return;
        field->insertText(character);
        // Told on both paths, so that a delegate that also asks learns the text it allowed.
        if (const auto changed = searchBar.delegate();
            changed && changed->respondsToSelector(UISearchBarDelegate::textDidChangeSelector))
            changed->searchBarTextDidChange(searchBar, searchBar.text());
    });
    if (const auto endDelegate = searchBar.delegate();
        endDelegate && endDelegate->respondsToSelector(UISearchBarDelegate::textDidEndEditingSelector))
        endDelegate->searchBarTextDidEndEditing(searchBar);
    setSucceeded(searchBar.text() == textValue_);
    complete();
}

} // namespace velmora
