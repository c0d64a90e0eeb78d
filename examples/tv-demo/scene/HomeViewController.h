#pragma once

#include <UIKit/UIViewController.h>

#include <cstddef>
#include <memory>
#include <string>

class UIButton;
class UICollectionView;
class UILabel;
class UIPageControl;
class UIStackView;

namespace tvdemo {

// The Home tab: a row of featured posters with a page control under it and a grid of poster
// cells below, and beside them a stack of buttons (Play focused) with a "NEW" badge that is
// not arranged, and a hidden offline notice.
class HomeViewController final : public UIViewController {
public:
    // posterCount cells in the grid, their art shared by palette.
    explicit HomeViewController(std::size_t posterCount);
    void loadView() override;
    void viewDidLoad() override;

    const std::shared_ptr<UIStackView>& featured() const { return featured_; }
    const std::shared_ptr<UIPageControl>& featuredPages() const { return featuredPages_; }
    const std::shared_ptr<UICollectionView>& posters() const { return posters_; }
    const std::shared_ptr<UIStackView>& buttons() const { return buttons_; }
    const std::shared_ptr<UIButton>& playButton() const { return playButton_; }
    const std::shared_ptr<UILabel>& offlineNotice() const { return offlineNotice_; }

    // The title of the poster at index: one of ten, numbered from the second round on
    // ("Northern Lights", ..., "Last Train", "Northern Lights 2", ...).
    static std::string posterTitle(std::size_t index);

private:
    void makeFeaturedRow();
    void makePosterGrid();
    void makeButtons();

    std::size_t posterCount_;
    std::shared_ptr<UIStackView> featured_;
    std::shared_ptr<UIPageControl> featuredPages_;
    std::shared_ptr<UICollectionView> posters_;
    std::shared_ptr<UIStackView> buttons_;
    std::shared_ptr<UIButton> playButton_;
    std::shared_ptr<UILabel> offlineNotice_;
};

} // namespace tvdemo
