#include "overlay/OverlayViewController.h"

#include <UIKit/UIImage.h>

namespace velmora {

// FIXME: previews, the evaluation icon, the notice and the test result are not drawn yet; the
// requests that show them clear what they clear and draw nothing more.
void OverlayViewController::showPreview(const std::string&, const std::string&, std::shared_ptr<UIImage>)
{
}

void OverlayViewController::showEvaluationStatus(const ReflectedViewInfo&, std::shared_ptr<UIImage>, bool)
{
}

void OverlayViewController::showElementNotFound()
{
}

void OverlayViewController::showTestResult(std::shared_ptr<UIImage>)
{
}

} // namespace velmora
