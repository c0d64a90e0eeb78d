#pragma once

#include <UIKit/UICollectionViewCell.h>

#include <memory>
#include <string>

class UIImage;
class UIImageView;
class UILabel;

namespace tvdemo {

// A poster of the home grid: its art above its title.
class PosterCell final : public UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "PosterCell";

    PosterCell();

    // Builds the image view and the label; call once the cell lives in its shared_ptr.
    void build();
    void show(std::shared_ptr<UIImage> art, std::string title);

    const std::shared_ptr<UIImageView>& artView() const { return artView_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }

    void layoutSubviews() override;

private:
    std::shared_ptr<UIImageView> artView_;
    std::shared_ptr<UILabel> titleLabel_;
};

} // namespace tvdemo
