#pragma once

#include "UIKit/UIView.h"

#include <cstddef>
#include <memory>

// The inner views some views always have (a cell's content view, a search bar's text
// field, a button's title label) fill their bounds. They are made with the view but can join
// it only once the view lives in its shared_ptr, so each view attaches its inner view when
// it is first used and again in layout passes.

// Makes child a subview of parent at index (clamped), its frame parent's bounds, unless it
// is one already; does nothing while parent is still being constructed.
void attachFillingSubview(UIView& parent, const std::shared_ptr<UIView>& child, std::size_t index);

// As attachFillingSubview(), and sets an attached child's frame back to parent's bounds.
void fillWithSubview(UIView& parent, const std::shared_ptr<UIView>& child, std::size_t index);
