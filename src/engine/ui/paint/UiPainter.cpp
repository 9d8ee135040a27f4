/*
 * Gathers a frame's graphics into few draw calls. `Paint` has `Add` turn each graphic into
 * vertices in one shared list, while its indices go to the batch that `BatchFor` picks; the
 * batches' indices are then joined, uploaded once and drawn batch by batch. Room in the glyph
 * atlas is made before any mesh is built, because text meshes hold atlas coordinates that must
 * stay good until the frame is drawn.
 */
#include "engine/ui/paint/UiPainter.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/services/Device.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's offset
}

void DescribeAttribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offset));
}

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& elements) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(elements).size_bytes(), elements.data(), GL_STREAM_DRAW);
}

/// The bounds, in the rectangle's local units, of what its masks leave of the screen.
Rect VisiblePart(const RectTransform& rect) {
    // Takes all four corners, because under a rotation the clip's least and greatest corners alone
    // would not bound it in local units.
    const Vec2 first = rect.ToLocal(rect.Clip().min);
    Rect visible{first, first};
    for (const Vec2 corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 point = rect.ToLocal(rect.Clip().At(corner));
        visible = {glm::min(visible.min, point), glm::max(visible.max, point)};
    }
    return visible;
}

} // namespace

UiPainter::UiPainter() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    // Must be bound before the attributes are described: each one remembers the buffer bound at
    // that moment, so `Paint` need only refill the same buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DescribeAttribute(0, 2, offsetof(UiVertex, position));
    DescribeAttribute(1, 2, offsetof(UiVertex, uv));
    DescribeAttribute(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
}

UiPainter::~UiPainter() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void UiPainter::Paint(std::span<const Ref<Graphic>> graphics, const DrawContext& context) {
    const Vec2 screenSize = Device::Current().Resolution().AsVec2();
    _glyphs.MakeRoom();
    _all.Clear();
    _batchCount = 0;
    for (const Ref<Graphic>& graphic : graphics)
        if (graphic && graphic->IsActive())
            Add(*graphic, screenSize);
    // Taken only after the last `Add`, which may grow `_batches` and move its elements.
    const std::span<Batch> batches = std::span(_batches).first(_batchCount);
    for (Batch& batch : batches) {
        // Batches of 6 and 12 indices start at 0 and 6, and a third would start at 18.
        batch.firstIndex = static_cast<int>(_all.indices.size());
        _all.indices.insert(_all.indices.end(), batch.indices.begin(), batch.indices.end());
    }

    // Comes before the uploads because the index buffer's binding belongs to the vertex array.
    glBindVertexArray(_vertexArray);
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, _all.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _all.indices);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha, as `Add` stores them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : batches)
        Draw(batch, context.viewport, screenSize);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);

    context.stats.draws += static_cast<int>(batches.size());
    context.stats.triangles += static_cast<int>(_all.indices.size() / 3);
}

void UiPainter::Add(Graphic& graphic, Vec2 screenSize) {
    const RectTransform& rect = graphic.RectTransform();
    if (rect.Alpha() * graphic.Color().a <= 0 || !rect.Clip().HasArea())
        return;

    _mesh.Clear();
    // `Clear` removes only the geometry, so the previous graphic's texture and kind would
    // otherwise carry over.
    _mesh.texture = nullptr;
    _mesh.isText = false;
    graphic.PopulateMesh(_mesh, {.glyphs = _glyphs, .visible = VisiblePart(rect)});
    // Effects run in component order, each on the mesh the one before left, and ahead of the test
    // for emptiness, so they may add or remove geometry.
    for (const auto& component : graphic.Object().Components())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsEnabled())
            effect->ModifyMesh(_mesh);
    if (_mesh.indices.empty())
        return;

    const auto first = static_cast<std::uint32_t>(_all.vertices.size());
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const UiVertex& vertex : _mesh.vertices) {
        const float alpha = vertex.color.a * rect.Alpha();
        const Vec2 onScreen = rect.ToScreen(vertex.position);
        bounds = {glm::min(bounds.min, onScreen), glm::max(bounds.max, onScreen)};
        // Maps the screen to GL's range of -1 to 1: on a screen 1000 wide, x 250 becomes 0.25 * 2
        // - 1 = -0.5.
        _all.vertices.push_back({.position = onScreen / screenSize * 2.0f - 1.0f,
                                 .uv = vertex.uv,
                                 .color = {Vec3(vertex.color) * alpha, alpha}});
    }
    Batch& batch = BatchFor({_mesh.texture, _mesh.isText, rect.Clip()}, bounds);
    for (const std::uint32_t index : _mesh.indices)
        batch.indices.push_back(index + first);
}

UiPainter::Batch& UiPainter::BatchFor(const Material& material, const Rect& bounds) {
    // Walks back from the latest batch. Given text, then a sprite, a second text joins the first
    // if it is clear of the sprite's bounds; if it overlaps them, a new batch keeps it on top. The
    // material is compared first, since overlapping a batch of its own kind does no harm: its
    // indices are appended and so drawn later.
    for (std::size_t later = _batchCount; later-- > 0;) {
        Batch& batch = _batches[later];
        if (batch.material == material) {
            batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
            return batch;
        }
        // Drawn over what came before it, so nothing may be drawn before it any more.
        if (batch.bounds.Intersection(bounds).HasArea())
            break;
    }
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    // May be a batch left from an earlier frame, so each field that matters is set again; clearing
    // the indices keeps their capacity.
    Batch& batch = _batches[_batchCount++];
    batch.material = material;
    batch.bounds = bounds;
    batch.indices.clear();
    return batch;
}

void UiPainter::Draw(const Batch& batch, const Viewport& viewport, Vec2 screenSize) {
    const Material& material = batch.material;
    if (material.isText) {
        _textProgram.Use();
        _glyphs.Bind();
    } else if (material.texture) {
        _spriteProgram.Use();
        material.texture->Bind();
    } else {
        _plainProgram.Use();
    }

    const Vec2 scale = viewport.size.AsVec2() / screenSize;
    // Rounds the two edges rather than the size, so that clips sharing an edge still meet. At a
    // scale of 0.75, 101 to 301 becomes 76 to 226, a width of 150.
    const glm::ivec2 from(glm::round(material.clip.min * scale));
    const glm::ivec2 to(glm::round(material.clip.max * scale));
    glScissor(viewport.x + from.x, viewport.y + from.y, to.x - from.x, to.y - from.y);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

} // namespace Engine
