#pragma once

/// A span of time in seconds.
using NSTimeInterval = double;
