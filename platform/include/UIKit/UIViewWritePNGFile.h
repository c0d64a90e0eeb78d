#pragma once

#include <string>
#include <system_error>

class UIView;

/// Draws view's layer tree (a window, say) at the main screen's scale into an opaque bitmap
/// of the view's size, black where nothing is drawn (so a window that was never shown is
/// all black), and writes it as the PNG file at path, replacing any file there. For people
/// to look at. Fails with std::errc::invalid_argument for a view of empty size, with
/// std::errc::io_error when drawing or encoding failed, and with the system's error when the
/// file cannot be written. Main thread only.
[[nodiscard]] std::error_code UIViewWritePNGFile(const UIView& view, const std::string& path);
