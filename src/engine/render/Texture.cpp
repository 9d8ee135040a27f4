#include "engine/render/Texture.h"

#include "engine/io/File.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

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

/// Into the bound texture, premultiplied; freed before its smaller copies are made.
void Upload(Size size, Bytes pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(std::move(pixels)).data());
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
    // Pixels that are dropped anyway are premultiplied where they are, rather than in a copy as large.
    Upload(_picture.size, _options.dropPixelsOnUpload ? std::move(_picture.pixels) : Bytes(_picture.pixels));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                    _options.shrinks ? std::countr_zero(unsigned{MOST_SHRINK}) : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (_options.shrinks)
        glGenerateMipmap(GL_TEXTURE_2D);
    if (_options.dropPixelsOnUpload)
        _picture.pixels = {};
}

} // namespace Engine
