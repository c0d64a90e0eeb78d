#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class UIView;

namespace velmora {

// The views that stand under view in the view tree: a stack view's arranged subviews (its other
// subviews are not part of the tree), any other view's subviews, in order. Any thread: read on the
// main thread.
std::vector<std::shared_ptr<UIView>> elementChildren(UIView& view);
// The same views without a copy: the view's own list, valid until its subviews (or arranged
// subviews) change. Main thread.
const std::vector<std::shared_ptr<UIView>>& elementChildrenInPlace(const UIView& view);
// For a walk in document order that is about to visit children[index]: asks for what its next
// steps read, each once the step before has brought in what it needs (the lines of the sibling
// after next, the next sibling's list of children, this child's first child), so that their
// misses overlap with the visit instead of following one another. It reads the lists of
// children and changes nothing; the rest are hints. Main thread.
void hintWalkAhead(const std::vector<std::shared_ptr<UIView>>& children, std::size_t index);
// For a walk that reads labels' texts, beside hintWalkAhead(): asks for the text of the next
// sibling when it is a label (a long text lives on the heap, in lines of its own), and at the
// first step for this child's too. Main thread.
void hintLabelTextAhead(const std::vector<std::shared_ptr<UIView>>& children, std::size_t index);

} // namespace velmora
