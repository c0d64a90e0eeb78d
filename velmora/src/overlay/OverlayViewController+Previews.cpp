#include "overlay/OverlayViewController.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "core/presenter/OverlayView.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/VEBadgeView.h"

#include <Foundation/NSRunLoop.h>
#include <Foundation/NSTimer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UIStackView.h>

namespace velmora {

static constexpr NSTimeInterval fadeDuration = 0.35;
static constexpr NSTimeInterval previewFadeOutDuration = 0.3;
static constexpr NSTimeInterval previewLifetime = 4;
static constexpr NSTimeInterval evaluationLifetime = 1.5;
static constexpr NSTimeInterval noticeLifetime = 3;
static constexpr NSTimeInterval testResultLifetime = 5;
// A fourth message retires the oldest one at once.
static constexpr std::size_t previewsBeforeRetiring = 4;

void OverlayViewController::showPreview(
    const std::string& title, const std::string& description, std::shared_ptr<UIImage> img)
{
    auto message = factory_.makePreviewMessageView();
    if (!message) {
        VELM_LOG(LogLevel::error, "PreviewMessageView is nil");
        return;
    }
    preparePreview(*message);
    message->configure(title, description, std::move(img));
    previewMsgStack_->insertArrangedSubview(message, 0);

    const auto messages = previewMsgStack_->arrangedSubviews();
    if (messages.size() >= previewsBeforeRetiring) {
        // Messages fading in count (their alpha is already 1), the new one and those fading out not.
        for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
            if ((*it)->alpha() == 1) {
                fireTimer(**it);
                break;
            }
        }
    }

    const auto self = weakSelf();
    auto timer = scheduleTimer(message->hash(), previewLifetime, [self] {
        if (const auto controller = self.lock())
            controller->removeOldestPreview();
    });
    fadeIn(message, timer, [message] { message->setHidden(false); });
}

void OverlayViewController::preparePreview(PreviewMessageView& message)
{
    // The first message into an empty stack goes in visible, the others hidden until they fade in.
    message.setHidden(!previewMsgStack_->arrangedSubviews().empty());
    message.setAlpha(0);
    message.setTranslatesAutoresizingMaskIntoConstraints(false);
    if (vwBadge_ && vwBadge_->superview())
        message.limitWidth(vwBadge_->frame().size.width);
}

void OverlayViewController::removeOldestPreview()
{
    const auto self = weakSelf();
    UIView::animate(
        previewFadeOutDuration,
        [this] {
            if (const auto& messages = previewMsgStack_->arrangedSubviews(); !messages.empty())
                messages.back()->setAlpha(0);
        },
        [self](bool) {
            const auto controller = self.lock();
            if (!controller)
                return;
            // Whichever message is the oldest by now.
            const auto messages = controller->previewMsgStack_->arrangedSubviews();
            if (messages.empty())
                return;
            controller->forgetTimer(*messages.back());
            messages.back()->removeFromSuperview();
        });
}

void OverlayViewController::showEvaluationStatus(
    const ReflectedViewInfo& info, std::shared_ptr<UIImage> icon, bool animated)
{
    const auto previous = imgEvaluationStatus_;
    if (!fireTimer(*previous)) {
        previous->removeFromSuperview();
        previous->setAlpha(0);
        forgetTimer(*previous);
    }

    auto iconView = std::make_shared<UIImageView>(std::move(icon));
    iconView->setAlpha(1);
    iconView->setAccessibilityIdentifier(std::string(OverlayIdentifier::evaluationStatus));
    const CGSize size = iconView->frame().size;
    iconView->setFrame(CGRectMake(CGRectGetMidX(info.frame) - size.width / 2,
        CGRectGetMidY(info.frame) - size.height / 2, size.width, size.height));
    rootView_->addSubview(iconView);

    const auto self = weakSelf();
    auto timer = scheduleTimer(iconView->hash(), evaluationLifetime, [self, iconView, animated] {
        if (const auto controller = self.lock())
            controller->hideOverlay(iconView, animated);
    });
    if (animated) {
        UIView::animate(
            fadeDuration,
            [&] {
                showSelection(info, /*movePointer=*/false, /*animated=*/true, /*autoHide=*/true);
                iconView->setAlpha(1);
            },
            [timer](bool) { NSRunLoop::currentRunLoop().addTimer(timer); });
    } else {
        showSelection(info, /*movePointer=*/false, /*animated=*/false, /*autoHide=*/true);
        iconView->setAlpha(1);
        NSRunLoop::currentRunLoop().addTimer(timer);
    }
    imgEvaluationStatus_ = std::move(iconView);
}

void OverlayViewController::hideOverlay(const std::shared_ptr<UIView>& view, bool animated)
{
    if (animated) {
        fadeOutAndRemove(view);
        return;
    }
    view->setAlpha(0);
    removeOverlayView(view);
}

void OverlayViewController::showElementNotFound()
{
    if (!vwElementNotFound_)
        return;
    rootView_->addSubview(vwElementNotFound_);
    pinToRoot(*vwElementNotFound_);
    const auto self = weakSelf();
    auto timer
        = scheduleTimer(vwElementNotFound_->hash(), noticeLifetime, [self, notice = vwElementNotFound_] {
              if (const auto controller = self.lock())
                  controller->fadeOutAndRemove(notice);
          });
    fadeIn(vwElementNotFound_, timer);
}

void OverlayViewController::showTestResult(std::shared_ptr<UIImage> image)
{
    if (imgTestResult_->superview() != rootView_)
        rootView_->addSubview(imgTestResult_);
    imgTestResult_->setImage(std::move(image));
    pinToRoot(*imgTestResult_);
    const auto self = weakSelf();
    auto timer = scheduleTimer(imgTestResult_->hash(), testResultLifetime, [self] {
        if (const auto controller = self.lock())
            controller->hideTestResult();
    });
    fadeIn(imgTestResult_, timer);
}

void OverlayViewController::hideTestResult()
{
    fadeOutAndRemove(imgTestResult_);
}

void OverlayViewController::pinToRoot(UIView& view)
{
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        view.leadingAnchor().constraintEqualToAnchor(rootView_->leadingAnchor()),
        view.trailingAnchor().constraintEqualToAnchor(rootView_->trailingAnchor()),
        view.topAnchor().constraintEqualToAnchor(rootView_->topAnchor()),
        view.bottomAnchor().constraintEqualToAnchor(rootView_->bottomAnchor()),
    });
}

void OverlayViewController::fadeIn(
    const std::shared_ptr<UIView>& view, const std::shared_ptr<NSTimer>& timer, const Action& animations)
{
    UIView::animate(
        fadeDuration,
        [&] {
            if (animations)
                animations();
            view->setAlpha(1);
        },
        // The count starts when the element is fully shown.
        [timer](bool) { NSRunLoop::currentRunLoop().addTimer(timer); });
}

} // namespace velmora
