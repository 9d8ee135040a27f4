#pragma once

#include "desktop/window/Window.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"

#include <memory>

namespace Tests {

/// Triangles wound as the engine wants them, whatever order they are given in: outward, away from `inside`.
class MeshBuilder {
public:
    void Add(const Engine::Mesh::Vertex& a, const Engine::Mesh::Vertex& b, const Engine::Mesh::Vertex& c,
             Engine::Vec3 outward);
    std::shared_ptr<Engine::Mesh> Build() {
        return std::make_shared<Engine::Mesh>(std::move(_vertices), std::move(_indices));
    }

private:
    std::vector<Engine::Mesh::Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

/// A box of that size around the origin.
std::shared_ptr<Engine::Mesh> Box(Engine::Vec3 size, Engine::Color color = Engine::Color(1));
/// A sphere of radius 1 around the origin, in `rings` bands of `2 * rings` quads.
std::shared_ptr<Engine::Mesh> Ball(int rings, Engine::Color color = Engine::Color(1));
/// A square of that side in the plane y = 0, facing up, gently rolling when `dunes` is set.
std::shared_ptr<Engine::Mesh> Ground(float side, int cells, bool dunes);

/// An offscreen screen of 540×960 with a camera inside calm water, and things to put in front of it.
class WorldTest : public GameTest {
protected:
    WorldTest();

    Engine::Object& Place(std::shared_ptr<const Engine::Mesh> mesh, std::shared_ptr<const Engine::Material> material,
                          Engine::Vec3 position, Engine::Vec3 scale = Engine::Vec3(1));
    /// Draws a frame and reads it back.
    Engine::Bitmap Draw();
    /// The colour at a point of the screen in pixels from the lower left, as 0 to 255.
    static glm::ivec3 At(const Engine::Bitmap& picture, Engine::Vec2 screenPoint);

    Desktop::Window window{Desktop::Window::Kind::Offscreen, Engine::Size{540, 960}};
    Engine::Object& cameraObject = NewObject("Camera");
    Engine::Camera& camera;
    Engine::FrameStats stats;
};

} // namespace Tests
