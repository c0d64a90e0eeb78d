#pragma once

#include <UIKit/UIViewController.h>

#include <memory>

class UICollectionView;
class UIStackView;

namespace tvdemo {

// The Home tab: a grid of posters and, beside it, a stack of buttons.
class HomeViewController final : public UIViewController {
public:
    HomeViewController();
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UICollectionView>& posters() const { return posters_; }
    const std::shared_ptr<UIStackView>& buttons() const { return buttons_; }

private:
    std::shared_ptr<UICollectionView> posters_;
    std::shared_ptr<UIStackView> buttons_;
};

} // namespace tvdemo
