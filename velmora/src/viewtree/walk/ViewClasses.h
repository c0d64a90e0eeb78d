#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

class UIView;

namespace velmora {

// What a view's class alone decides for a walk: its name, the kind tests the walk and the reads
// make of every view, and whether its views' backing layers are player layers (a view class
// gives all its views' backing layers one layer class).
struct ViewClass {
    std::string name;
    bool isOverlay = false;
    bool isStackView = false;
    bool adoptsVideoGrabbing = false;
    bool backingLayerIsPlayerLayer = false;
};

// The classes one walk has met, each worked out once: a tree holds views of a few classes, and
// the kind tests and the class name cost far more than finding the class again. Main thread
// only, like the walk.
class ViewClasses final {
public:
    const ViewClass& of(const UIView& view);

private:
    // By the class's type_info: a class met at another address (from another library) is only
    // worked out twice. Nodes, so that references stay valid.
    std::unordered_map<const std::type_info*, ViewClass> classes_;
};

} // namespace velmora
