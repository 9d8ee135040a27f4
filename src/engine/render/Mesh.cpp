/*
 * Keeps a mesh's triangles in memory until the first `Bind`, which moves them into GL buffers and
 * empties the vectors. The constructor takes the index count and the bounds beforehand, so both
 * outlive the vertices. `_uploaded` records that the upload has happened, `_uploadedTo` which
 * renderer holds it.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <stdexcept>

namespace Engine {
namespace {

void DescribeAttribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL's offset
}

} // namespace

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _indexCount(static_cast<int>(_indices.size())) {
    if (_vertices.empty())
        return;
    // Starts from a real vertex, so that the origin is not drawn into the box. Without vertices
    // the bounds stay a point at zero.
    _bounds = {_vertices.front().position, _vertices.front().position};
    for (const Vertex& vertex : _vertices)
        _bounds = {glm::min(_bounds.min, vertex.position), glm::max(_bounds.max, vertex.position)};
}

Mesh::~Mesh() {
    // Without a renderer to refer to there are no names to delete.
    if (!_uploadedTo)
        return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(2, _buffers);
}

void Mesh::Bind() const {
    if (_uploadedTo) {
        glBindVertexArray(_vertexArray);
        return;
    }
    // Uploaded before, but the renderer is gone, and the vertices were freed with that upload.
    if (_uploaded)
        throw std::logic_error("A mesh is drawn by the renderer that it was uploaded to, and no other");
    _uploaded = true;
    _uploadedTo = Renderer::Current();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()), _vertices.data(),
                 GL_STATIC_DRAW);
    // The bound vertex array records this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_indices).size_bytes()), _indices.data(),
                 GL_STATIC_DRAW);
    DescribeAttribute(POSITION, 3, offsetof(Vertex, position));
    DescribeAttribute(NORMAL, 3, offsetof(Vertex, normal));
    DescribeAttribute(UV, 2, offsetof(Vertex, uv));
    DescribeAttribute(COLOR, 4, offsetof(Vertex, color));
    DescribeAttribute(EXTRA, 4, offsetof(Vertex, extra));
    _vertices = {};
    _indices = {};
}

} // namespace Engine
