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

// Asks for the first cache lines of view and the line just before it (where a view made by
// make_shared keeps its use count) without waiting for them: reads that follow find them
// there, and the misses of views hinted together overlap. A hint only: nothing is read.
void hintViewLines(const UIView& view);

// While one lives on a thread, the reads of its view that give the same answer throughout work
// it out once: the class name, the video-grabbing test, the player-layer search and the frames.
// For reading several attributes of one view on the main thread, where nothing can change the
// view in between. Scopes nest; one thread's scopes are its own.
class ViewReadingScope {
public:
    explicit ViewReadingScope(UIView& view);
    ViewReadingScope(const ViewReadingScope&) = delete;
    ViewReadingScope& operator=(const ViewReadingScope&) = delete;
    ~ViewReadingScope();

    // The innermost scope of this thread when it is view's; none otherwise.
    static ViewReadingScope* of(const UIView& view);

    const std::string& className();
    const VelmoraVideoGrabbing* videoGrabbing();
    // velmoraFrame(view) and its absoluteFrame().
    const CGRect& frame();
    const CGRect& absoluteFrame();
    // The player-layer search's answer, none before the first search (see playerLayer()).
    std::optional<std::shared_ptr<AVPlayerLayer>>& playerLayerAnswer() { return playerLayer_; }

private:
    UIView& view_;
    ViewReadingScope* outer_;
    std::optional<std::string> className_;
    std::optional<const VelmoraVideoGrabbing*> videoGrabbing_;
    std::optional<std::shared_ptr<AVPlayerLayer>> playerLayer_;
    std::optional<CGRect> frame_;
    std::optional<CGRect> absoluteFrame_;
};

// view.className(), worked out once within view's reading scope. Any thread.
std::string viewClassName(const UIView& view);
// Whether view's class name is name, compared in place within view's reading scope. Any thread.
bool viewClassNameIs(const UIView& view, std::string_view name);
// velmoraFrame(view) and absoluteFrame(view, that frame), each worked out once within view's
// reading scope. Any thread.
CGRect viewFrame(UIView& view);
CGRect viewAbsoluteFrame(UIView& view);
// view as VelmoraVideoGrabbing, none when it does not adopt it; tested once within view's
// reading scope. Any thread.
const VelmoraVideoGrabbing* videoGrabbing(const UIView& view);

} // namespace velmora
