#pragma once

#include "engine/core/Ref.h"
#include "engine/io/Bitmap.h"

#include <filesystem>
#include <memory>

namespace Engine {

class Renderer;

/// A picture that can be drawn. It goes to the graphics card when it is first bound, and may outlive the renderer.
struct TextureOptions {
    /// Frees the pixels once they are uploaded, for a texture that nothing reads back. Its picture keeps its size; it
    /// is drawn by one renderer in its life.
    bool dropPixelsOnUpload = false;
    /// Makes the smaller copies that keep it smooth when it is drawn smaller. A picture that is never drawn at much
    /// below its size goes without: a software renderer takes long over them for a size that is no power of two.
    bool shrinks = true;
};

class Texture {
public:
    static constexpr std::string_view FILE_EXTENSION = ".png";
    /// The most that it can be shrunk and stay smooth; parts of an atlas must lie this many pixels apart.
    static constexpr int MOST_SHRINK = 8;

    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    explicit Texture(Bitmap picture, TextureOptions options = {}) : _picture(std::move(picture)), _options(options) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const Bitmap& Picture() const { return _picture; }

    /// Shaders read it with premultiplied alpha, and with v = 0 at its top. Throws `std::logic_error` where its pixels
    /// were dropped in another renderer.
    void Bind() const;

private:
    mutable Bitmap _picture;
    TextureOptions _options;
    mutable Ref<Renderer> _uploadedTo;
    mutable unsigned _name = 0;
};

} // namespace Engine
