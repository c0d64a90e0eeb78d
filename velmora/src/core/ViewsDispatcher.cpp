#include "core/ViewsDispatcher.h"

#include "core/presenter/ViewHookPresenter.h"

#include "core/SharedSlot.h"

#include <Foundation/NoDestructor.h>

namespace velmora {

static SharedSlot<ViewsDispatcher>& sharedDispatcher()
{
    static NoDestructor<SharedSlot<ViewsDispatcher>> slot;
    return *slot;
}

ViewsDispatcher::ViewsDispatcher(std::shared_ptr<ViewHookPresenter> presenter)
    : overlayPresenter(std::move(presenter))
{
}

std::shared_ptr<ViewsDispatcher> ViewsDispatcher::shared()
{
    return sharedDispatcher().get();
}

void ViewsDispatcher::setShared(std::shared_ptr<ViewsDispatcher> dispatcher)
{
    sharedDispatcher().replace(std::move(dispatcher));
}

} // namespace velmora
