#include "UIKit/UIViewWritePNGFile.h"

#include "QuartzCore/CGContextBacking.h"
#include "QuartzCore/PNGCodec.h"

#include "Foundation/NSOutputStream.h"
#include "Foundation/NSThread.h"
#include "QuartzCore/CALayer.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"

std::error_code UIViewWritePNGFile(const UIView& view, const std::string& path)
{
    assertMainThread();
    const auto context
        = makeBitmapContext(view.bounds().size, /*opaque=*/true, UIScreen::mainScreen().scale());
    if (!context)
        return std::make_error_code(std::errc::invalid_argument);
    view.layer()->renderInContext(*context);
    const auto& backing = context->backing();
    if (cairo_status(backing.cairo.get()) != CAIRO_STATUS_SUCCESS)
        return std::make_error_code(std::errc::io_error);
    cairo_surface_flush(backing.surface.get());
    const auto bytes = encodePNG(backing.surface.get());
    if (!bytes)
        return std::make_error_code(std::errc::io_error);

    const auto stream = NSOutputStream::outputStreamToFileAtPath(path);
    if (!stream)
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (auto error = stream->open())
        return error;
    const auto writeError
        = stream->write(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    const auto closeError = stream->close();
    return writeError ? writeError : closeError;
}
