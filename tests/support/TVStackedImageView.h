#pragma once

#include <UIKit/UIView.h>

#include <memory>
#include <vector>

class StackedImageContainerLayer;
class UIImage;

/// A view that shows a stack of pictures (the layers of a poster) the way the platform's
/// stacked image view does: its layer holds a "_UIStackedImageContainerLayer" with one
/// sublayer per picture, back to front, each filling the view's bounds as they are when
/// the stack is set. Main thread only.
class TVStackedImageView : public UIView {
public:
    using UIView::UIView;

    /// Replaces the stack shown before; an empty list leaves an empty container.
    void setImages(const std::vector<std::shared_ptr<UIImage>>& images);
    /// None until setImages().
    const std::shared_ptr<StackedImageContainerLayer>& containerLayer() const { return container_; }

private:
    std::shared_ptr<StackedImageContainerLayer> container_;
};
