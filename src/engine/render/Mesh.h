#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Renderer;

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
};

/// Triangles in the mesh's own space. It goes to the graphics card when it is first drawn, which then holds the only
/// copy: a mesh is drawn by one renderer in its life. Building one needs no GL context, so meshes can be made and
/// checked in tests.
class Mesh {
public:
    struct Vertex {
        Vec3 position{0};
        /// Of unit length.
        Vec3 normal{0, 1, 0};
        Vec2 uv{0};
        /// Linear RGB and alpha, multiplied into the material's colour and texture.
        Color color{1};
        /// Free for the material's kind to read; see `Material::Kind`.
        Vec4 extra{0};
    };

    /// Three indices make a triangle, wound clockwise seen from its front (the space is left-handed).
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// Empty once the mesh has been drawn.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    int IndexCount() const { return _indexCount; }
    int TriangleCount() const { return _indexCount / 3; }
    const Engine::Bounds& Bounds() const { return _bounds; }

    /// Binds the vertex array, uploading it first. Needs the GL context, and throws `std::logic_error` in a renderer
    /// other than the one that it was uploaded to.
    void Bind() const;

    /// The vertex array's attribute locations; the instance attributes are the renderers' to set.
    enum Attribute : unsigned {
        POSITION,
        NORMAL,
        UV,
        COLOR,
        EXTRA,
        INSTANCE_PLACE,
        INSTANCE_ROTATION,
        INSTANCE_PARAMETERS
    };

private:
    // Freed once uploaded.
    mutable std::vector<Vertex> _vertices;
    mutable std::vector<std::uint32_t> _indices;
    int _indexCount;
    Engine::Bounds _bounds;
    mutable bool _uploaded = false;
    mutable Ref<Renderer> _uploadedTo;
    mutable unsigned _vertexArray = 0;
    mutable unsigned _buffers[2] = {};
};

} // namespace Engine
