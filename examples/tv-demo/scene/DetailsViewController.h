#pragma once

#include <UIKit/UIViewController.h>

#include <memory>

class UIButton;
class UITextView;

namespace tvdemo {

// The details screen of the first poster, presented over Home: its art, title and facts, a
// text view with the long synopsis, and two buttons ("Watch Now" focused).
class DetailsViewController final : public UIViewController {
public:
    DetailsViewController();
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UITextView>& synopsis() const { return synopsis_; }
    const std::shared_ptr<UIButton>& watchButton() const { return watchButton_; }

private:
    std::shared_ptr<UITextView> synopsis_;
    std::shared_ptr<UIButton> watchButton_;
};

} // namespace tvdemo
