#pragma once

#include "PangoHandles.h"

// The Pango context that every text of the platform is laid out in: the DejaVu Sans faces of
// fonts-dejavu-core, and for the CJK glyphs they lack the face of fonts-wqy-microhei; only
// those, whatever else the machine has installed or configured, with hinting off and grey
// antialiasing, so that a text measures and draws the same on every machine. Made on first
// use and kept for the life of the process. Main thread only.
PangoContext* platformTextContext();

// The family that platformTextContext() holds.
inline constexpr const char* platformFontFamily = "DejaVu Sans";

// A font of platformFontFamily at a size in points, bold or regular.
PangoFontDescriptionHandle platformFont(double pointSize, bool bold);

// The height of a line of that font, in Pango units. Asking Pango for a font's metrics
// takes about half of laying out a short label, so each size and weight is asked once.
// Main thread only.
int platformLineHeight(double pointSize, bool bold);
