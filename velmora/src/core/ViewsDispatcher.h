#pragma once

#include <ObjC/NSObject.h>

#include <memory>

namespace velmora {

class ViewHookPresenter;

// The one global through which the view hooks reach the overlay presenter.
class ViewsDispatcher final : public NSObject {
public:
    // The dispatcher set by the container; none before it exists. Any thread.
    static std::shared_ptr<ViewsDispatcher> shared();
    // Replaces (and releases) the dispatcher held before. Any thread.
    static void setShared(std::shared_ptr<ViewsDispatcher> dispatcher);

    // presenter may be none: the hooks then tell nobody.
    explicit ViewsDispatcher(std::shared_ptr<ViewHookPresenter> presenter = nullptr);

    // Fixed when made, so the hooks may read it on any thread.
    const std::shared_ptr<ViewHookPresenter> overlayPresenter;
};

} // namespace velmora
