#pragma once

/// The framework's version number.
extern const double VelmoraVersionNumber;
/// The framework's version text.
extern const unsigned char VelmoraVersionString[];
