#include "support/TVStackedImageView.h"

#include "support/StackedImageContainerLayer.h"

#include <QuartzCore/CGImage.h>
#include <UIKit/UIImage.h>

void TVStackedImageView::setImages(const std::vector<std::shared_ptr<UIImage>>& images)
{
    if (container_)
        container_->removeFromSuperlayer();
    container_ = std::make_shared<StackedImageContainerLayer>();
    const CGRect area {CGPointZero, bounds().size};
    container_->setFrame(area);
    for (const auto& image : images) {
        auto picture = std::make_shared<CALayer>();
        picture->setFrame(area);
        picture->setContents(image ? image->CGImage() : nullptr);
        container_->addSublayer(picture);
    }
    layer()->addSublayer(container_);
}
