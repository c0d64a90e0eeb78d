/*
 * Connects Cairo's PNG stream functions to byte buffers in memory. Cairo calls readChunk() or
 * writeChunk() repeatedly while the encoding or decoding call runs, so the buffer or reader passed
 * as closure can be a local of that call.
 */
#include "PNGCodec.h"

#include <cstring>
#include <new>

namespace {

// The read position in bytes that the caller keeps alive; offset never passes their end.
struct PNGReader {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

// C callbacks: they must not throw, so they report failure through Cairo's status.
cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) noexcept
{
    auto& reader = *static_cast<PNGReader*>(closure);
    // Compares with what is left rather than adding to offset, which could overflow. A short read
    // fails whole and copies nothing.
    if (reader.bytes.size() - reader.offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader.bytes.data() + reader.offset, length);
    reader.offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) noexcept
{
    try {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(closure);
        bytes.insert(bytes.end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

// Turns an error surface into null; the handle passed in still destroys it.
CairoSurface checked(CairoSurface surface)
{
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    return surface;
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodePNG(cairo_surface_t* surface)
{
    std::vector<std::uint8_t> bytes;
    if (cairo_surface_write_to_png_stream(surface, writeChunk, &bytes) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return bytes;
}

CairoSurface decodePNG(std::span<const std::uint8_t> bytes)
{
    PNGReader reader {bytes};
    return checked(CairoSurface {cairo_image_surface_create_from_png_stream(readChunk, &reader)});
}

CairoSurface readPNGFile(const std::string& path)
{
    return checked(CairoSurface {cairo_image_surface_create_from_png(path.c_str())});
}
