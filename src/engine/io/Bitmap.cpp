/*
 * Converts pictures between encoded files and tightly packed pixels of four channels, leaving the
 * formats to the stb libraries.
 */
#include "engine/io/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

Bitmap Bitmap::Blank(Size size) {
    // The multiplication starts from `std::size_t`, so the byte count is not worked out in `int`.
    return {.size = size, .pixels = Bytes(std::size_t{CHANNELS} * size.width * size.height)};
}

Bitmap Bitmap::Decode(ByteSpan file) {
    Size size;
    // Asking for `CHANNELS` makes stb expand pictures with fewer channels to four. The pointer
    // frees stb's buffer on each way out, also when making the bitmap throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded)
        throw std::runtime_error(std::string("Cannot decode a picture: ") + stbi_failure_reason());
    Bitmap bitmap = Blank(size);
    std::copy_n(decoded.get(), bitmap.pixels.size(), bitmap.pixels.begin());
    return bitmap;
}

Bytes Bitmap::EncodePng() const {
    Bytes file;
    // Has no captures, so that it converts to the plain function pointer stb takes; `file` comes
    // back through `target`. The encoder may call it many times, so each piece goes at the end.
    const auto append = [](void* target, void* data, int count) {
        std::copy_n(static_cast<const std::uint8_t*>(data), count, std::back_inserter(*static_cast<Bytes*>(target)));
    };
    // The final 0 is the row stride, which tells stb that rows follow each other without padding.
    if (!stbi_write_png_to_func(append, &file, size.width, size.height, CHANNELS, pixels.data(), 0))
        throw std::runtime_error("Cannot encode a picture");
    return file;
}

Bytes Bitmap::EncodeJpeg(int quality) const {
    Bytes file;
    const auto append = [](void* target, void* data, int count) {
        std::copy_n(static_cast<const std::uint8_t*>(data), count, std::back_inserter(*static_cast<Bytes*>(target)));
    };
    if (!stbi_write_jpg_to_func(append, &file, size.width, size.height, CHANNELS, pixels.data(),
                                std::clamp(quality, 1, 100)))
        throw std::runtime_error("Cannot encode a picture");
    return file;
}

Color Bitmap::At(int x, int y) const {
    // With a width of 10, the pixel at x = 3, y = 2 starts at byte (2 * 10 + 3) * 4 = 92. `x` must
    // be below the width, as `at` checks only against the end of the whole picture.
    const std::uint8_t* pixel = &pixels.at((static_cast<std::size_t>(y) * size.width + x) * CHANNELS);
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

} // namespace Engine
