#include "engine/render/WorldPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr GLuint FRAME_BINDING = 0;
constexpr int PICTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;

constexpr const char* VARIANT_NAMES[] = {"LIT",
                                         "SKIN",
                                         "FOLIAGE",
                                         "SURFACE",
                                         "PARTICLE",
                                         "GLOW",
                                         "BACKDROP",
                                         "SHAFT",
                                         "LIT\n#define SHADOW_PASS",
                                         "SKIN\n#define SHADOW_PASS",
                                         "FOLIAGE\n#define SHADOW_PASS"};

/// As the shader's block `Frame` lays it out.
struct FrameBlock {
    glm::mat4 viewProjection;
    glm::mat4 inverseViewProjection;
    glm::mat4 shadowMatrix;
    Vec4 cameraPosition;
    Vec4 cameraRight;
    Vec4 cameraUp;
    Vec4 shallowColor;
    Vec4 deepColor;
    Vec4 absorption;
    Vec4 sunDirection;
    Vec4 sunColor;
    Vec4 ambientColor;
};

Mesh ScreenTriangle() {
    return Mesh({{.position = {-1, -1, 0}}, {.position = {3, -1, 0}}, {.position = {-1, 3, 0}}}, {0, 1, 2});
}

/// Across -0.5 to 0.5 in x, down 0 to 1 in y, with uv to match.
Mesh ShaftQuad() {
    return Mesh({{.position = {-0.5f, 0, 0}, .uv = {0, 0}},
                 {.position = {0.5f, 0, 0}, .uv = {1, 0}},
                 {.position = {0.5f, 1, 0}, .uv = {1, 1}},
                 {.position = {-0.5f, 1, 0}, .uv = {0, 1}}},
                {0, 1, 2, 0, 2, 3});
}

/// 0 to 1, the same for the same cell.
float Hash(int x, int z, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(z) * 0xd8163841u ^
                      static_cast<std::uint32_t>(salt) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

glm::mat4 ModelMatrix(const Transform& transform) {
    return glm::scale(glm::translate(glm::mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()),
                      transform.Scale());
}

void SetInstanceAttributes(const void* offset, bool perInstance) {
    constexpr GLuint first = Mesh::INSTANCE_PLACE;
    for (GLuint i = 0; i < 3; ++i) {
        const GLuint location = first + i;
        if (!perInstance) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4) * 3,
                              static_cast<const char*>(offset) + i * sizeof(Vec4));
        glVertexAttribDivisor(location, 1);
    }
}

void SetBlend(Material::Blend blend) {
    switch (blend) {
    case Material::Blend::Opaque:
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        break;
    case Material::Blend::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        break;
    case Material::Blend::Additive:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glDepthMask(GL_FALSE);
        break;
    }
}

} // namespace

WorldPainter::Shader::Shader(int variant)
    : program("Shaders/world", VARIANT_NAMES[variant]), model(program.Location("model")),
      normalMatrix(program.Location("normalMatrix")), bodyLength(program.Location("bodyLength")),
      materialColor(program.Location("materialColor")), emission(program.Location("emission")),
      gloss(program.Location("gloss")), textured(program.Location("textured")) {
    program.BindBlock("Frame", FRAME_BINDING);
    program.BindSampler("picture", PICTURE_UNIT);
    program.BindSampler("shadowMap", SHADOW_UNIT);
}

WorldPainter::WorldPainter()
    : _screenTriangle(ScreenTriangle()), _shaftQuad(ShaftQuad()), _shaftMaterial{.kind = Material::Kind::Glow,
                                                                                 .blend = Material::Blend::Additive,
                                                                                 .doubleSided = true} {
    glGenBuffers(1, &_frameBuffer);
    glGenBuffers(1, &_instanceBuffer);
}

WorldPainter::~WorldPainter() {
    glDeleteBuffers(1, &_frameBuffer);
    glDeleteBuffers(1, &_instanceBuffer);
}

WorldPainter::Shader& WorldPainter::ShaderFor(int variant) {
    std::unique_ptr<Shader>& shader = _shaders[static_cast<std::size_t>(variant)];
    if (!shader)
        shader = std::make_unique<Shader>(variant);
    return *shader;
}

void WorldPainter::Paint(const Camera& camera, const RenderPipelineAsset& pipeline, const DrawContext& context) {
    const WaterMaterial& water = *camera.Water();
    const Transform& eye = camera.Object().Transform();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Frustum frustum(viewProjection);
    const float farthest = std::min(camera.FarPlane(), VisibleDistance(water.absorption, water.fogDensity));
    const float seconds = static_cast<float>(std::fmod(Time::Now(), 100'000.0));

    const FrameBlock frame{
        .viewProjection = viewProjection,
        .inverseViewProjection = glm::inverse(viewProjection),
        .shadowMatrix = glm::mat4(1),
        .cameraPosition = {eye.Position(), seconds},
        .cameraRight = {eye.Right(), pipeline.caustics ? water.caustics : 0},
        .cameraUp = {eye.Up(), pipeline.lightShafts ? water.lightShafts : 0},
        .shallowColor = {water.shallowColor, water.fogDensity},
        .deepColor = {water.deepColor, camera.WaterSurfaceY()},
        .absorption = {water.absorption, water.lightDepth},
        .sunDirection = {glm::normalize(water.sunDirection), 0},
        .sunColor = {water.sunColor, pipeline.shadows ? 2 : 1},
        .ambientColor = {water.ambientColor, 0},
    };
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, FRAME_BINDING, _frameBuffer);

    _opaque.clear();
    _blended.clear();
    _instances.clear();
    Collect(camera, pipeline, frustum, farthest);
    if (pipeline.lightShafts && water.lightShafts > 0)
        AddShafts(camera, frustum);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(_instances).size_bytes(), _instances.data(), GL_STREAM_DRAW);

    // Opaque things by shader and material, near before far so that hidden pixels are not shaded; blended ones from
    // far to near.
    std::ranges::sort(_opaque, [](const Item& a, const Item& b) {
        return std::tie(a.variant, a.material, a.distance) < std::tie(b.variant, b.material, b.distance);
    });
    std::ranges::sort(_blended, [](const Item& a, const Item& b) { return a.distance > b.distance; });

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    for (const Item& item : _opaque)
        DrawItem(item, context.stats);

    // The backdrop goes only where nothing was drawn.
    SetBlend(Material::Blend::Opaque);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    ShaderFor(BACKDROP).program.Use();
    _screenTriangle.Bind();
    SetInstanceAttributes(nullptr, false);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    context.stats.draws += 1;
    context.stats.triangles += 1;

    for (const Item& item : _blended)
        DrawItem(item, context.stats);

    SetBlend(Material::Blend::Opaque);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void WorldPainter::Collect(const Camera& camera, const RenderPipelineAsset& pipeline, const Frustum& frustum,
                           float farthest) {
    const Vec3 eye = camera.Object().Transform().Position();
    const std::uint32_t mask = camera.CullingMask();
    const auto isSeen = [&](const Object& object) { return (mask >> (object.Layer() & 31) & 1u) != 0; };
    const auto push = [&](Item item) {
        (item.material->blend == Material::Blend::Opaque ? _opaque : _blended).push_back(item);
    };

    for (const MeshRenderer* renderer : MeshRenderer::Active()) {
        const Material* material = renderer->Material().get();
        const auto lods = renderer->Lods();
        if (!material || lods.empty() || !lods.front().mesh || !isSeen(renderer->Object()))
            continue;
        const glm::mat4 model = ModelMatrix(renderer->Object().Transform());
        const Sphere sphere = BoundingSphere(lods.front().mesh->Bounds(), model);
        const float distance = glm::distance(eye, sphere.center);
        if (distance - sphere.radius > farthest || !frustum.Overlaps(sphere))
            continue;
        const int level = ChooseLod(lods, ScreenHeight(sphere, distance, camera.FieldOfView()), pipeline.lodBias);
        if (level < 0 || !lods[static_cast<std::size_t>(level)].mesh)
            continue;
        push({.variant = static_cast<int>(material->kind),
              .material = material,
              .mesh = lods[static_cast<std::size_t>(level)].mesh.get(),
              .model = model,
              .parameters = renderer->Parameters(),
              .distance = distance,
              .firstInstance = 0,
              .instanceCount = 0});
    }

    for (const InstancedRenderer* renderer : InstancedRenderer::Active()) {
        const Material* material = renderer->Material().get();
        const Mesh* mesh = renderer->Mesh().get();
        if (!material || !mesh || !isSeen(renderer->Object()))
            continue;
        const Vec3 centre = mesh->Bounds().Center();
        const float radius = glm::length(mesh->Bounds().Size()) * 0.5f;
        const int first = static_cast<int>(_instances.size());
        Vec3 middle{0};
        for (const InstancedRenderer::Instance& instance : renderer->Instances()) {
            const Sphere sphere{instance.position + instance.rotation * (centre * instance.scale),
                                radius * std::abs(instance.scale)};
            if (glm::distance(eye, sphere.center) - sphere.radius > farthest || !frustum.Overlaps(sphere))
                continue;
            const Quat& q = instance.rotation;
            _instances.push_back({.place = {instance.position, instance.scale},
                                  .rotation = {q.x, q.y, q.z, q.w},
                                  .parameters = instance.parameters});
            middle += sphere.center;
        }
        const int count = static_cast<int>(_instances.size()) - first;
        if (count == 0)
            continue;
        push({.variant = static_cast<int>(material->kind),
              .material = material,
              .mesh = mesh,
              .model = glm::mat4(1),
              .parameters = Vec4(0),
              .distance = glm::distance(eye, middle / static_cast<float>(count)),
              .firstInstance = first,
              .instanceCount = count});
    }
}

void WorldPainter::AddShafts(const Camera& camera, const Frustum& frustum) {
    // Shafts stand in cells of the surface, so that they stay put as the camera moves; some cells have one.
    constexpr float CELL = 7;
    constexpr int REACH = 5;
    const WaterMaterial& water = *camera.Water();
    const Vec3 eye = camera.Object().Transform().Position();
    const Vec3 down = glm::normalize(water.sunDirection);
    const float length = water.lightDepth * 1.3f;
    const int cellX = static_cast<int>(std::floor(eye.x / CELL));
    const int cellZ = static_cast<int>(std::floor(eye.z / CELL));
    const int first = static_cast<int>(_instances.size());
    for (int x = cellX - REACH; x <= cellX + REACH; ++x)
        for (int z = cellZ - REACH; z <= cellZ + REACH; ++z) {
            if (Hash(x, z, 0) > 0.35f)
                continue;
            const Vec3 top{(static_cast<float>(x) + Hash(x, z, 1)) * CELL, camera.WaterSurfaceY(),
                           (static_cast<float>(z) + Hash(x, z, 2)) * CELL};
            const float width = 1.2f + 2.5f * Hash(x, z, 3);
            if (!frustum.Overlaps({top + down * (length * 0.5f), length * 0.5f + width}))
                continue;
            _instances.push_back({.place = {top, length},
                                  .rotation = {0, 0, 0, 1},
                                  .parameters = {width, 0.25f + 0.35f * Hash(x, z, 4), Hash(x, z, 5), 0}});
        }
    const int count = static_cast<int>(_instances.size()) - first;
    if (count > 0)
        _blended.push_back({.variant = SHAFT,
                            .material = &_shaftMaterial,
                            .mesh = &_shaftQuad,
                            .model = glm::mat4(1),
                            .parameters = Vec4(0),
                            .distance = 0,
                            .firstInstance = first,
                            .instanceCount = count});
}

void WorldPainter::DrawItem(const Item& item, FrameStats& stats) {
    const Material& material = *item.material;
    const Shader& shader = ShaderFor(item.variant);
    shader.program.Use();
    SetBlend(material.blend);
    if (material.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);

    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(shader.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(shader.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform1f(shader.bodyLength, item.mesh->Bounds().Size().z);
    glUniform4fv(shader.materialColor, 1, glm::value_ptr(material.color));
    glUniform3fv(shader.emission, 1, glm::value_ptr(material.emission));
    glUniform1f(shader.gloss, material.gloss);
    glUniform1f(shader.textured, material.texture ? 1.0f : 0.0f);
    if (material.texture) {
        glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);
        material.texture->Bind();
    }

    item.mesh->Bind();
    const auto indexCount = static_cast<GLsizei>(item.mesh->Indices().size());
    if (item.instanceCount == 0) {
        SetInstanceAttributes(nullptr, false);
        glVertexAttrib4f(Mesh::INSTANCE_PLACE, 0, 0, 0, 1);
        glVertexAttrib4f(Mesh::INSTANCE_ROTATION, 0, 0, 0, 1);
        glVertexAttrib4fv(Mesh::INSTANCE_PARAMETERS, glm::value_ptr(item.parameters));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += item.mesh->TriangleCount();
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        SetInstanceAttributes(reinterpret_cast<const void*>(item.firstInstance * sizeof(InstanceData)), true);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, item.instanceCount);
        stats.triangles += item.mesh->TriangleCount() * item.instanceCount;
    }
    stats.draws += 1;
}

} // namespace Engine
