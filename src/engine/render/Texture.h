#pragma once

#include "engine/core/Ref.h"
#include "engine/io/Bitmap.h"

#include <filesystem>
#include <memory>

namespace Engine {

class Renderer;

/// A picture that can be drawn. It goes to the graphics card when it is first bound, and may outlive the renderer.
class Texture {
public:
    static constexpr std::string_view FILE_EXTENSION = ".png";
    /// The most that it can be shrunk and stay smooth; parts of an atlas must lie this many pixels apart.
    static constexpr int MOST_SHRINK = 8;

    static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);

    explicit Texture(Bitmap picture) : _picture(std::move(picture)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const Bitmap& Picture() const { return _picture; }

    /// Shaders read it with premultiplied alpha, and with v = 0 at its top.
    void Bind() const;

private:
    Bitmap _picture;
    mutable Ref<Renderer> _uploadedTo;
    mutable unsigned _name = 0;
};

} // namespace Engine
