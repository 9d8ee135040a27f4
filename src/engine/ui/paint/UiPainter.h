#pragma once

#include "engine/render/Program.h"
#include "engine/render/RenderPass.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/GlyphAtlas.h"

#include <span>
#include <vector>

namespace Engine {

/// Draws graphics in order, with one call for each run of them that shares a texture and a clip.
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
        int firstIndex;
        int indexCount;
    };

    void Add(Graphic& graphic, Vec2 screenSize);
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
};

} // namespace Engine
