#include "core/commands/DataGrabberOperation.h"

#include <UIKit/UIView.h>

namespace velmora {

std::shared_ptr<UIView> DataGrabberOperation::view() const
{
    std::scoped_lock lock(viewMutex_);
    return view_;
}

void DataGrabberOperation::setView(std::shared_ptr<UIView> view)
{
    std::shared_ptr<UIView> previous;
    std::scoped_lock lock(viewMutex_);
    previous = std::exchange(view_, std::move(view));
}

} // namespace velmora
