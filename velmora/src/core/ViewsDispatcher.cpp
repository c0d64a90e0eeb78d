#include "core/ViewsDispatcher.h"

#include "core/presenter/ViewHookPresenter.h"

#include <Foundation/NoDestructor.h>

#include <mutex>

namespace velmora {

namespace {
struct SharedDispatcher {
    std::mutex mutex; // guards dispatcher
    std::shared_ptr<ViewsDispatcher> dispatcher;
};
} // namespace

static SharedDispatcher& sharedDispatcher()
{
    static NoDestructor<SharedDispatcher> shared;
    return *shared;
}

ViewsDispatcher::ViewsDispatcher(std::shared_ptr<ViewHookPresenter> presenter)
    : overlayPresenter(std::move(presenter))
{
}

std::shared_ptr<ViewsDispatcher> ViewsDispatcher::shared()
{
    auto& shared = sharedDispatcher();
    std::scoped_lock lock(shared.mutex);
    return shared.dispatcher;
}

void ViewsDispatcher::setShared(std::shared_ptr<ViewsDispatcher> dispatcher)
{
    auto& shared = sharedDispatcher();
    {
        std::scoped_lock lock(shared.mutex);
        shared.dispatcher.swap(dispatcher);
    }
    // The previous dispatcher is released here, outside the lock.
}

} // namespace velmora
