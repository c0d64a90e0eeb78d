#pragma once

#include <QuartzCore/CGRect.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class AVPlayerLayer;
class UIView;

namespace velmora {

class VelmoraVideoGrabbing;
struct ViewClass;
class ViewClasses;

// What the reads of one view have worked out, so that the reads that need the same answer ask
// the view once: its class name, whether it adopts VelmoraVideoGrabbing, its frame and absolute
// frame, its player layer. A walk makes one for each view it visits and hands it to every read
// of that view, on the main thread, where nothing changes the view between them; it goes with
// the view's element. Elsewhere, use one for reads that may share their answers (those of a
// single attribute). One thread at a time.
class ViewReading final {
public:
    explicit ViewReading(UIView& view)
        : view_(&view)
    {
    }
    // With what the view's class alone decides, worked out already.
    ViewReading(UIView& view, const ViewClass& viewClass, ViewClasses& classes)
        : view_(&view)
        , viewClass_(&viewClass)
        , classes_(&classes)
    {
    }
    ViewReading(ViewReading&&) = default;
    ViewReading(const ViewReading&) = delete;
    ViewReading& operator=(const ViewReading&) = delete;
    ViewReading& operator=(ViewReading&&) = delete;

    UIView& view() const { return *view_; }

    const std::string& className();
    bool classNameIs(std::string_view name) { return className() == name; }
    // The view as VelmoraVideoGrabbing; none when it does not adopt it.
    const VelmoraVideoGrabbing* videoGrabbing();
    // velmoraFrame(view), and that frame in window coordinates (absoluteFrame()).
    const CGRect& frame();
    const CGRect& absoluteFrame();
    // What findAVPlayerLayer(view) finds.
    const std::shared_ptr<AVPlayerLayer>& playerLayer();
    // Whether the view shows video to the agent: it adopts VelmoraVideoGrabbing, or a direct
    // sublayer of its layer is a player layer.
    bool isVideoView();

private:
    UIView* view_;
    const ViewClass* viewClass_ = nullptr;
    ViewClasses* classes_ = nullptr;
    std::optional<std::string> className_;
    std::optional<const VelmoraVideoGrabbing*> videoGrabbing_;
    std::optional<CGRect> frame_;
    std::optional<CGRect> absoluteFrame_;
    std::optional<std::shared_ptr<AVPlayerLayer>> playerLayer_;
};

} // namespace velmora
