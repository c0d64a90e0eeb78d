/*
 * Works out a class's traits from the first view of it that of() meets and answers later views
 * from the map.
 */
#include "viewtree/walk/ViewClasses.h"

#include "core/presenter/OverlayView.h"
#include "velmora/VelmoraVideoGrabbing.h"

#include <AVFoundation/AVPlayerLayer.h>

#include <UIKit/UIStackView.h>
#include <UIKit/UIView.h>

namespace velmora {

const ViewClass& ViewClasses::of(const UIView& view)
{
    // The dynamic type, so a subclass has an entry apart from its base.
    const std::type_info* type = &typeid(view);
    if (const auto found = classes_.find(type); found != classes_.end())
        return found->second;
    ViewClass viewClass;
    viewClass.name = view.className();
    viewClass.isOverlay = dynamic_cast<const OverlayView*>(&view) != nullptr;
    viewClass.isStackView = dynamic_cast<const UIStackView*>(&view) != nullptr;
    viewClass.adoptsVideoGrabbing = dynamic_cast<const VelmoraVideoGrabbing*>(&view) != nullptr;
    // Read from this view's layer, then reused for later views; a null layer gives false.
    viewClass.backingLayerIsPlayerLayer = dynamic_cast<const AVPlayerLayer*>(view.layer().get()) != nullptr;
    return classes_.emplace(type, std::move(viewClass)).first->second;
}

} // namespace velmora
