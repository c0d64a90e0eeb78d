#pragma once

typedef struct _PangoContext PangoContext;

// The Pango context that every text of the platform is laid out in: the DejaVu Sans faces of
// fonts-dejavu-core only, whatever else the machine has installed or configured, with
// hinting off and grey antialiasing, so that a text measures and draws the same on every
// machine. Made on first use and kept for the life of the process. Main thread only.
PangoContext* platformTextContext();

// The family that platformTextContext() holds.
inline constexpr const char* platformFontFamily = "DejaVu Sans";
