#pragma once

#include <QuartzCore/CGSize.h>

class UIActivityIndicatorView;
class UIPageControl;
class UISegmentedControl;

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

} // namespace tvdemo
