#pragma once

#include <QuartzCore/CGSize.h>

#include <string>

class UIActivityIndicatorView;
class UIPageControl;
class UISegmentedControl;
class UITextView;
class UIView;

namespace tvdemo {

// These controls draw nothing of their own on this platform, so the app paints their look on
// their layers, sized for the given control size. Painted sublayers are no views: the view
// hierarchy stays the platform's. Painting again replaces what was painted before.
// Main thread only.

// The segments' titles, the selected one on a light pill.
void paintSegments(UISegmentedControl& control, CGSize size);
// A dot per page, the current one lit, centred.
void paintPageDots(UIPageControl& control, CGSize size);
// A ring of dots fading round.
void paintSpinner(UIActivityIndicatorView& indicator, CGSize size);
// The text, wrapped at word breaks to the width, from the top-left.
void paintText(UITextView& textView, CGSize size);
// A field's placeholder, dimmed, on the left.
void paintPlaceholder(UIView& field, const std::string& placeholder, CGSize size);

} // namespace tvdemo
