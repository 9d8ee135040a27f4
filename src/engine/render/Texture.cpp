#include "engine/render/Texture.h"

#include "engine/io/File.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Engine {
namespace {

Bytes Premultiplied(Bytes pixels) {
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += Bitmap::CHANNELS)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);
    return pixels;
}

/// Half the size, rounded down, each pixel the mean of the two by two it stands for. Premultiplied, so that a
/// transparent pixel lends its neighbours no colour.
Bytes Halved(Size size, const Bytes& pixels) {
    const Size half{std::max(1, size.width / 2), std::max(1, size.height / 2)};
    Bytes halved(static_cast<std::size_t>(half.width) * half.height * Bitmap::CHANNELS);
    const auto at = [&](int x, int y, int channel) -> int {
        return pixels[(static_cast<std::size_t>(std::min(y, size.height - 1)) * size.width +
                       std::min(x, size.width - 1)) *
                          Bitmap::CHANNELS +
                      channel];
    };
    std::size_t out = 0;
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int channel = 0; channel < Bitmap::CHANNELS; ++channel)
                halved[out++] =
                    static_cast<std::uint8_t>((at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                               at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel) + 2) /
                                              4);
    return halved;
}

/// Into the bound texture, premultiplied, with `levels` smaller copies after it. They are made here rather than by
/// the driver: a software renderer makes them by drawing into the texture, and then takes it for one that is being
/// drawn into, finishing all that it was given before each later draw that reads it.
void Upload(Size size, Bytes pixels, int levels) {
    pixels = Premultiplied(std::move(pixels));
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        if (level == levels || (size.width == 1 && size.height == 1))
            return;
        pixels = Halved(size, pixels);
        size = {std::max(1, size.width / 2), std::max(1, size.height / 2)};
    }
}

} // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    return std::make_shared<Texture>(Bitmap::Decode(File::Read(file)));
}

Texture::~Texture() {
    if (_uploadedTo)
        glDeleteTextures(1, &_name);
}

void Texture::Bind() const {
    if (_uploadedTo) {
        glBindTexture(GL_TEXTURE_2D, _name);
        return;
    }
    if (_picture.pixels.empty() && _picture.size.width > 0)
        throw std::logic_error("A texture without its pixels is drawn by the renderer that it was uploaded to only");
    _uploadedTo = Renderer::Current();
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    const int levels = _options.shrinks ? std::countr_zero(unsigned{MOST_SHRINK}) : 0;
    // Pixels that are dropped anyway are premultiplied where they are, rather than in a copy as large.
    Upload(_picture.size, _options.dropPixelsOnUpload ? std::move(_picture.pixels) : Bytes(_picture.pixels), levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_options.dropPixelsOnUpload)
        _picture.pixels = {};
}

} // namespace Engine
