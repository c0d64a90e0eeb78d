#pragma once

#include <ObjC/NSObject.h>

#include <memory>

namespace velmora {

class OverlayPresenterProtocol;

// The one global through which the view hooks reach the overlay presenter.
class ViewsDispatcher final : public NSObject {
public:
    // The dispatcher set by the container; none before it exists. Any thread.
    static std::shared_ptr<ViewsDispatcher> shared();
    // Replaces (and releases) the dispatcher held before. Any thread.
    static void setShared(std::shared_ptr<ViewsDispatcher> dispatcher);

    std::shared_ptr<OverlayPresenterProtocol> overlayPresenter;
};

} // namespace velmora
