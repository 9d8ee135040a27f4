#pragma once

#include "engine/render/Program.h"
#include "engine/render/RenderPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/GlyphAtlas.h"

#include <span>
#include <vector>

namespace Engine {

/// Draws graphics as though in order, with one call for each texture and clip that they share: a graphic joins an
/// earlier call of its kind when nothing drawn since covers any of it.
class UiPainter {
public:
    UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;
    ~UiPainter();

    void Paint(std::span<const Ref<Graphic>> graphics, const DrawContext& context);

private:
    struct Material {
        const Texture* texture;
        bool isText;
        Rect clip;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        /// On the screen, around all that it draws.
        Rect bounds;
        /// Kept from frame to frame for their capacity.
        std::vector<std::uint32_t> indices;
        int firstIndex;
    };

    void Add(Graphic& graphic, Vec2 screenSize);
    /// The call that a graphic of that material and bounds joins: the latest of its kind, unless something drawn since
    /// covers part of it; else a new one.
    Batch& BatchFor(const Material& material, const Rect& bounds);
    void Draw(const Batch& batch, const Viewport& viewport, Vec2 screenSize);

    Program _plainProgram{"Shaders/ui", "PLAIN"};
    Program _spriteProgram{"Shaders/ui", "SPRITE"};
    Program _textProgram{"Shaders/ui", "TEXT"};
    GlyphAtlas _glyphs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;

    // Kept from frame to frame for their capacity.
    UiMesh _mesh;
    UiMesh _all;
    std::vector<Batch> _batches;
    /// How many of `_batches` this frame uses.
    std::size_t _batchCount = 0;
};

} // namespace Engine
