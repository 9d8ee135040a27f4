#include "engine/render/WorldPainter.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <GLES3/gl3.h>
#include <glm/exponential.hpp>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <utility>

namespace Engine {
namespace {

constexpr GLuint FRAME_BINDING = 0;
constexpr int PICTURE_UNIT = 0;
constexpr int SHADOW_UNIT = 1;
/// Half the side of the square of the ground that the sun's shadow map covers, in metres; along the light, it reaches
/// three times as far toward the sun and twice as far away from it.
constexpr float SHADOW_REACH = 22;
/// A soft shadow shows only an outline, which a lighter level draws as well: casters pick their level as if this much
/// of their height were on the screen.
constexpr float SHADOW_DETAIL = 0.3f;

/// What the shader is compiled with for each variant; a line may define a further name.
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
                                         "FOLIAGE\n#define SHADOW_PASS",
                                         "LIT\n#define SEEN_LOW",
                                         "SKIN\n#define SEEN_LOW",
                                         "FOLIAGE\n#define SEEN_LOW",
                                         "PARTICLE\n#define SEEN_LOW"};

/// As the shader's `Water`: the surface is behind what is seen in a direction that rises more steeply than this, the
/// sine of its angle above the level.
constexpr float SURFACE_BEHIND = 0.3f;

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
    Vec4 fading;
    Vec4 transmissionScale;
    Vec4 transmissionOffset;
};

Mesh ScreenTriangle() {
    return Mesh({{.position = {-1, -1, 0}}, {.position = {3, -1, 0}}, {.position = {-1, 3, 0}}}, {0, 1, 2});
}

/// Across -0.5 to 0.5 in x, down 0 to 1 in y in steps, with uv to match: the shader lights it at its vertices.
Mesh ShaftQuad() {
    constexpr int STEPS = 8;
    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int step = 0; step <= STEPS; ++step) {
        const float y = static_cast<float>(step) / STEPS;
        vertices.push_back({.position = {-0.5f, y, 0}, .uv = {0, y}});
        vertices.push_back({.position = {0.5f, y, 0}, .uv = {1, y}});
        if (step == STEPS)
            break;
        const auto first = static_cast<std::uint32_t>(step * 2);
        indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    return Mesh(std::move(vertices), std::move(indices));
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

/// The sphere grown by as far as the vertex shader moves the mesh: a swimming body's wave and bend, a plant's sway.
Sphere Moving(Sphere sphere, const Material& material, Vec4 parameters) {
    if (material.kind == Material::Kind::Skin)
        sphere.radius *= 1 + 2 * (std::abs(parameters.y) + 0.35f * std::abs(parameters.z));
    else if (material.kind == Material::Kind::Foliage)
        sphere.radius += std::abs(parameters.y);
    return sphere;
}

bool OnShownLayer(std::uint32_t cullingMask, const Object& object) {
    return (cullingMask >> (object.Layer() & 31) & 1u) != 0;
}

glm::mat4 ModelMatrix(const Transform& transform) {
    return glm::scale(glm::translate(glm::mat4(1), transform.Position()) * glm::mat4_cast(transform.Rotation()),
                      transform.Scale());
}

/// Reads the instance attributes from the bound buffer at that byte, or, with none, from their constant values.
void SetInstanceAttributes(std::optional<std::size_t> firstByte) {
    constexpr GLuint first = Mesh::INSTANCE_PLACE;
    for (GLuint i = 0; i < 3; ++i) {
        const GLuint location = first + i;
        if (!firstByte) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4) * 3,
                              // NOLINTNEXTLINE(performance-no-int-to-ptr): GL's offset
                              reinterpret_cast<const void*>(*firstByte + i * sizeof(Vec4)));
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

/// The depth test and the culling that the world is drawn with, and what it leaves behind.
void BeginDepth() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

void EndDepth() {
    SetBlend(Material::Blend::Opaque);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

} // namespace

WorldPainter::Shader::Shader(int variant, Features features)
    : program("Shaders/world", fmt::format("{}\n#define CAUSTIC_LAYERS {}{}{}{}{}", VARIANT_NAMES[variant],
                                           features.causticLayers, features.shadows ? "\n#define SHADOWS" : "",
                                           features.softShadows ? "\n#define SOFT_SHADOWS" : "",
                                           features.fogRipples ? "\n#define FOG_RIPPLES" : "",
                                           features.vertexLighting ? "\n#define VERTEX_LIGHTING" : "")),
      model(program.Location("model")), normalMatrix(program.Location("normalMatrix")),
      bodyLength(program.Location("bodyLength")), materialColor(program.Location("materialColor")),
      emission(program.Location("emission")), gloss(program.Location("gloss")), textured(program.Location("textured")),
      twoSided(program.Location("twoSided")) {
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
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
}

int WorldPainter::SeenVariant(Material::Kind kind, const Bounds& box, const Camera& camera) const {
    if (!_features.fogRipples)
        return static_cast<int>(kind);
    const Vec3 eye = camera.Object().Transform().Position();
    // A little below the shader's own edge, which it finds from each pixel's direction.
    constexpr float MARGIN = 0.01f;
    const bool surfaceBehind = eye.y < camera.WaterSurfaceY() && !SeenBelow(box, eye, SURFACE_BEHIND - MARGIN);
    return surfaceBehind ? static_cast<int>(kind) : LowVariant(kind);
}

int WorldPainter::LowVariant(Material::Kind kind) {
    switch (kind) {
    case Material::Kind::Lit:
        return LOW_LIT;
    case Material::Kind::Skin:
        return LOW_SKIN;
    case Material::Kind::Foliage:
        return LOW_FOLIAGE;
    case Material::Kind::Particle:
        return LOW_PARTICLE;
    default:
        return static_cast<int>(kind);
    }
}

WorldPainter::Shader& WorldPainter::ShaderFor(int variant) {
    std::unique_ptr<Shader>& shader = _shaders[static_cast<std::size_t>(variant)];
    if (!shader)
        shader = std::make_unique<Shader>(variant, _features);
    return *shader;
}

glm::mat4 WorldPainter::SunMatrix(const Camera& camera, Vec3 sunDirection) const {
    // A square of the ground around the part of the view where shadows are big enough to see, kept on whole texels
    // so that its edges do not crawl as the camera moves.
    const Transform& eye = camera.Object().Transform();
    const Vec3 up = std::abs(sunDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const glm::mat4 look = glm::lookAtLH(Vec3(0), sunDirection, up);
    Vec3 centre = Vec3(look * Vec4(eye.Position() + eye.Forward() * (SHADOW_REACH * 0.7f), 1));
    const float texel = 2 * SHADOW_REACH / static_cast<float>(_shadowResolution);
    centre = Vec3(glm::floor(Vec2(centre) / texel) * texel, centre.z);
    const glm::mat4 projection =
        glm::orthoLH_NO(centre.x - SHADOW_REACH, centre.x + SHADOW_REACH, centre.y - SHADOW_REACH,
                        centre.y + SHADOW_REACH, centre.z - 3 * SHADOW_REACH, centre.z + 2 * SHADOW_REACH);
    return projection * look;
}

void WorldPainter::PrepareShadowMap(int resolution) {
    if (resolution == _shadowResolution)
        return;
    _ahead = {};
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
    _shadowResolution = resolution;
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void WorldPainter::Paint(const Camera& camera, const RenderPipelineAsset& pipeline, const DrawContext& context) {
    const WaterMaterial& water = *camera.Water();
    const Vec3 sunDirection = glm::normalize(water.sunDirection);
    const bool shadows = pipeline.shadows && pipeline.shadowResolution > 0;
    PrepareShaders(pipeline, shadows);
    if (shadows)
        PrepareShadowMap(pipeline.shadowResolution);
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const glm::mat4 sunMatrix = shadows ? SunMatrix(camera, sunDirection) : glm::mat4(1);
    // Where the same camera painted the frame before, the map holds what it saw then.
    const std::int64_t frameCount = Time::FrameCount();
    const bool drawnAhead = shadows && _ahead.drawn && _ahead.camera.Get() == &camera && _ahead.frame + 1 == frameCount;
    const Frustum sunFrustum(sunMatrix);
    const View view{.frustum = Frustum(viewProjection),
                    .farthest = std::min(camera.FarPlane(), VisibleDistance(water.absorption, water.fogDensity)),
                    .fading = water.absorption + water.fogDensity,
                    .sunFrustum = shadows ? &sunFrustum : nullptr,
                    .shadowReach = sunDirection * (5 * SHADOW_REACH),
                    .eye = camera.Object().Transform().Position(),
                    .cullingMask = camera.CullingMask()};
    // From clip space to the map's texture coordinates and depth.
    const glm::mat4 toMap = glm::scale(glm::translate(glm::mat4(1), Vec3(0.5f)), Vec3(0.5f));
    SendFrame(camera, pipeline, view, viewProjection, drawnAhead ? _ahead.sunMatrix : toMap * sunMatrix);

    Collect(camera, pipeline, view);
    if (pipeline.lightShafts && water.lightShafts > 0)
        AddShafts(camera, view.frustum);
    SendInstances();
    SortItems();

    BeginDepth();
    if (shadows && !drawnAhead)
        DrawShadows(context);
    _ahead = {.camera = &camera,
              .frame = frameCount,
              .sunMatrix = toMap * sunMatrix,
              .pending = drawnAhead,
              .drawn = shadows && !drawnAhead};
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);

    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawOpaque(context.stats);
    DrawBackdrop(context.stats);
    for (const Item& item : _blended)
        DrawItem(item, item.variant, context.stats);
    EndDepth();
}

void WorldPainter::PrepareShaders(const RenderPipelineAsset& pipeline, bool shadows) {
    const Features features{.shadows = shadows,
                            .softShadows = shadows && pipeline.softShadows,
                            .causticLayers = pipeline.caustics ? std::clamp(pipeline.causticLayers, 1, 2) : 0,
                            .fogRipples = pipeline.fogRipples,
                            .vertexLighting = pipeline.vertexLighting && !shadows};
    if (_features != features) {
        // Built programs hold a good deal of memory on a software renderer, and the quality seldom changes.
        _shaders = {};
        _features = features;
    }
    // All at once, as the first scene with a camera starts or the quality changes, rather than a hitch whenever a kind
    // first comes into view; but not those that the pipeline never draws, which cost memory.
    if (!_shaders.front())
        for (int variant = 0; variant < VARIANT_COUNT; ++variant)
            if ((variant != SHAFT || pipeline.lightShafts) &&
                (variant < SHADOW_LIT || variant > SHADOW_FOLIAGE || shadows) &&
                (variant < LOW_LIT || features.fogRipples))
                ShaderFor(variant);
}

void WorldPainter::SendFrame(const Camera& camera, const RenderPipelineAsset& pipeline, const View& view,
                             const glm::mat4& viewProjection, const glm::mat4& shadowMatrix) {
    const WaterMaterial& water = *camera.Water();
    const Transform& eye = camera.Object().Transform();
    const float seconds = static_cast<float>(std::fmod(Time::Now(), 100'000.0));
    // What comes through from the farthest that is drawn: the shader's transmission is stretched to reach 0 there.
    const Vec3 farthest = glm::exp(-view.fading * view.farthest);
    const FrameBlock frame{
        .viewProjection = viewProjection,
        .inverseViewProjection = glm::inverse(viewProjection),
        .shadowMatrix = shadowMatrix,
        .cameraPosition = {eye.Position(), seconds},
        .cameraRight = {eye.Right(), pipeline.caustics ? water.caustics : 0},
        .cameraUp = {eye.Up(), pipeline.lightShafts ? water.lightShafts : 0},
        .shallowColor = {water.shallowColor, water.fogDensity},
        .deepColor = {water.deepColor, camera.WaterSurfaceY()},
        .absorption = {water.absorption, water.lightDepth},
        .sunDirection = {glm::normalize(water.sunDirection), 0},
        .sunColor = {water.sunColor, 0},
        .ambientColor = {water.ambientColor, view.farthest},
        .fading = {view.fading, 0},
        .transmissionScale = {1.0f / (1.0f - farthest), 0},
        .transmissionOffset = {farthest / (1.0f - farthest), 0},
    };
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, FRAME_BINDING, _frameBuffer);
}

void WorldPainter::SendInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_instances).size_bytes()), _instances.data(),
                 GL_STREAM_DRAW);
}

void WorldPainter::SortItems() {
    // Opaque things a variant after another, each from near to far, so that hidden pixels are not shaded: a software
    // renderer spends more on changing the shader between draws than on the pixels that the whole scene's order
    // would hide. Blended ones from far to near.
    std::ranges::sort(_opaque, {}, [](const Item& item) { return std::pair(item.variant, item.distance); });
    std::ranges::sort(_blended, [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void WorldPainter::DrawOpaque(FrameStats& stats) {
    // The first variant's are sent on before the rest: a software renderer then fills in their pixels, mostly the
    // ground's, while the rest is sent. A flush at every change of variant costs more than it wins.
    const auto rest =
        std::ranges::find_if(_opaque, [&](const Item& item) { return item.variant != _opaque.front().variant; });
    for (auto item = _opaque.begin(); item != _opaque.end(); ++item) {
        if (item == rest)
            glFlush();
        DrawItem(*item, item->variant, stats);
    }
}

void WorldPainter::DrawBackdrop(FrameStats& stats) {
    // Only where nothing was drawn.
    SetBlend(Material::Blend::Opaque);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    ShaderFor(BACKDROP).program.Use();
    _screenTriangle.Bind();
    SetInstanceAttributes(std::nullopt);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    stats.draws += 1;
    stats.triangles += 1;
    // Sent on at once: a software renderer then fills the tiles with what is opaque while the rest is sent.
    glFlush();
}

void WorldPainter::DrawAhead(const DrawContext& context) {
    if (!std::exchange(_ahead.pending, false))
        return;
    // The frame's block, but with the sun's view of this frame's casters rather than of the last frame's, which this
    // frame read the map with.
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, offsetof(FrameBlock, shadowMatrix), sizeof _ahead.sunMatrix,
                    glm::value_ptr(_ahead.sunMatrix));
    BeginDepth();
    DrawShadows(context);
    EndDepth();
    _ahead.drawn = true;
}

void WorldPainter::DrawShadows(const DrawContext& context) {
    // Not to be read while it is drawn into.
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _shadowResolution, _shadowResolution);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3);
    for (const Item& item : _casters)
        DrawItem(item, SHADOW_LIT + item.variant, context.stats);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer);
    const Viewport& viewport = context.viewport;
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
}

float WorldPainter::Clarity(const View& view, const Material& material, float nearest) {
    // Added light stands out of the murk, which only dims it. The light that a lit surface gives off of its own melts
    // into the fog with the rest of its colour.
    return material.kind == Material::Kind::Glow ? 1 : Engine::Clarity(view.fading, view.farthest, nearest);
}

bool WorldPainter::CastsShadow(const View& view, const Material& material) {
    return view.sunFrustum && material.castsShadow && material.blend == Material::Blend::Opaque &&
           material.kind <= Material::Kind::Foliage;
}

bool WorldPainter::Batchable(const Material& material, Vec3 scale) {
    // Neither opaque nor added ones depend on the order in which they are drawn; an instance has one scale.
    return material.blend != Material::Blend::Alpha && scale.x > 0 && std::abs(scale.y - scale.x) <= scale.x * 1e-4f &&
           std::abs(scale.z - scale.x) <= scale.x * 1e-4f;
}

bool WorldPainter::InView(const View& view, const Sphere& sphere, float distance) {
    return distance - sphere.radius <= view.farthest && view.frustum.Overlaps(sphere);
}

void WorldPainter::AddSeen(const Item& item) {
    (item.material->blend == Material::Blend::Opaque ? _opaque : _blended).push_back(item);
}

void WorldPainter::Collect(const Camera& camera, const RenderPipelineAsset& pipeline, const View& view) {
    _opaque.clear();
    _blended.clear();
    _casters.clear();
    _batchable.clear();
    _batchableCasters.clear();
    _instances.clear();
    // A part is drawn with its whole.
    for (const MeshRenderer* renderer : MeshRenderer::Active())
        if (!renderer->Whole())
            CollectRenderer(*renderer, camera, pipeline, view);
    Batch(_batchable, false);
    Batch(_batchableCasters, true);
    for (const InstancedRenderer* renderer : InstancedRenderer::Active())
        CollectSchool(*renderer, camera, pipeline, view);
}

void WorldPainter::CollectRenderer(const MeshRenderer& renderer, const Camera& camera,
                                   const RenderPipelineAsset& pipeline, const View& view) {
    const Choice own = Choose(renderer, camera, pipeline, view);
    if (renderer.Parts().empty()) {
        Add(own, &Choice::seen);
        Add(own, &Choice::cast);
        return;
    }
    // The whole stands in for its parts in each pass where every part drawn in it is at its last level, but only
    // while it has them all: its mesh holds each one.
    _parts.clear();
    bool whole = true;
    for (const Ref<const MeshRenderer>& part : renderer.Parts())
        if (part && part->IsActive())
            _parts.push_back(Choose(*part, camera, pipeline, view));
        else
            whole = false;
    for (const Pass pass : {&Choice::seen, &Choice::cast}) {
        const auto drawn = [&](const Choice& part) { return (part.*pass).single.has_value(); };
        if (whole && (own.*pass).single && std::ranges::any_of(_parts, drawn) &&
            std::ranges::all_of(_parts, [&](const Choice& part) { return !drawn(part) || (part.*pass).last; }))
            Add(own, pass);
        else
            for (const Choice& part : _parts)
                Add(part, pass);
    }
}

WorldPainter::Choice WorldPainter::Choose(const MeshRenderer& renderer, const Camera& camera,
                                          const RenderPipelineAsset& pipeline, const View& view) const {
    Choice choice;
    const Material* material = renderer.Material().get();
    const auto lods = renderer.Lods();
    if (!material || lods.empty() || !lods.front().mesh || !OnShownLayer(view.cullingMask, renderer.Object()))
        return choice;
    const glm::mat4 model = ModelMatrix(renderer.Object().Transform());
    const Bounds& bounds = lods.front().mesh->Bounds();
    const Sphere still = BoundingSphere(bounds, model);
    const Sphere sphere = Moving(still, *material, renderer.Parameters());
    const float distance = glm::distance(view.eye, sphere.center);
    const bool inView = InView(view, sphere, distance);
    // A caster counts where its shadow may fall on something in view, which lies along the sunlight from it.
    const bool casts = CastsShadow(view, *material) && view.sunFrustum->Overlaps(sphere) &&
                       view.frustum.Overlaps(sphere, view.shadowReach);
    if (!inView && !casts)
        return choice;
    const float screenHeight = ScreenHeight(sphere, distance, camera.FieldOfView());
    const Transform& transform = renderer.Object().Transform();
    const Vec3 scale = transform.Scale();
    choice.batched = Batchable(*material, scale);
    const Quat rotation = transform.Rotation();
    const InstanceData data{.place = {transform.Position(), scale.x},
                            .rotation = {rotation.x, rotation.y, rotation.z, rotation.w},
                            .parameters = renderer.Parameters()};
    const Item item{.variant = static_cast<int>(material->kind),
                    .material = material,
                    .mesh = nullptr,
                    .model = model,
                    .parameters = renderer.Parameters(),
                    .distance = distance,
                    .firstInstance = 0,
                    .instanceCount = 0};
    const auto last = static_cast<int>(lods.size()) - 1;
    const float clarity = Clarity(view, *material, distance - sphere.radius);
    const int level = ChooseLod(lods, screenHeight, pipeline.lodBias, clarity);
    if (inView && level >= 0 && lods[static_cast<std::size_t>(level)].mesh) {
        Item seen = item;
        const Bounds box = PlacedBounds(bounds, model);
        const Vec3 moved(sphere.radius - still.radius);
        seen.variant = SeenVariant(material->kind, {box.min - moved, box.max + moved}, camera);
        seen.mesh = lods[static_cast<std::size_t>(level)].mesh.get();
        choice.seen = {Single{seen, data}, level == last};
    }
    const int shadowLevel = ChooseLod(lods, screenHeight * SHADOW_DETAIL, pipeline.lodBias, clarity);
    if (casts && shadowLevel >= 0 && lods[static_cast<std::size_t>(shadowLevel)].mesh) {
        Item cast = item;
        cast.mesh = lods[static_cast<std::size_t>(shadowLevel)].mesh.get();
        choice.cast = {Single{cast, data}, shadowLevel == last};
    }
    return choice;
}

void WorldPainter::Add(const Choice& choice, Pass pass) {
    const std::optional<Single>& single = (choice.*pass).single;
    const bool seen = pass == &Choice::seen;
    if (!single)
        return;
    if (choice.batched)
        (seen ? _batchable : _batchableCasters).push_back(*single);
    else if (seen)
        AddSeen(single->item);
    else
        _casters.push_back(single->item);
}

void WorldPainter::CollectSchool(const InstancedRenderer& renderer, const Camera& camera,
                                 const RenderPipelineAsset& pipeline, const View& view) {
    const Material* material = renderer.Material().get();
    const auto lods = renderer.Lods();
    if (!material || !lods.front().mesh || !OnShownLayer(view.cullingMask, renderer.Object()))
        return;
    PlaceSchool(renderer, camera, pipeline, view);
    // One draw for each level and variant, of the instances that chose them.
    for (int level = 0; level < static_cast<int>(lods.size()); ++level)
        for (const bool low : {false, true})
            AddSchoolDraw(renderer, level, low, view);
}

void WorldPainter::PlaceSchool(const InstancedRenderer& renderer, const Camera& camera,
                               const RenderPipelineAsset& pipeline, const View& view) {
    const Material& material = *renderer.Material();
    const auto lods = renderer.Lods();
    const Bounds& bounds = lods.front().mesh->Bounds();
    const Vec3 centre = bounds.Center();
    const float radius = glm::length(bounds.Size()) * 0.5f;
    const int kind = static_cast<int>(material.kind);
    _placed.clear();
    for (const InstancedRenderer::Instance& instance : renderer.Instances()) {
        const Sphere sphere = Moving(
            {instance.position + instance.rotation * (centre * instance.scale), radius * std::abs(instance.scale)},
            material, instance.parameters);
        const float distance = glm::distance(view.eye, sphere.center);
        const int level = InView(view, sphere, distance)
                              ? ChooseLod(lods, ScreenHeight(sphere, distance, camera.FieldOfView()), pipeline.lodBias,
                                          Clarity(view, material, distance - sphere.radius))
                              : -1;
        const Bounds box{sphere.center - sphere.radius, sphere.center + sphere.radius};
        _placed.push_back({level, SeenVariant(material.kind, box, camera) != kind, sphere.center});
    }
}

void WorldPainter::AddSchoolDraw(const InstancedRenderer& renderer, int level, bool low, const View& view) {
    const Material& material = *renderer.Material();
    const Mesh* mesh = renderer.Lods()[static_cast<std::size_t>(level)].mesh.get();
    const auto instances = renderer.Instances();
    const int first = static_cast<int>(_instances.size());
    Vec3 middle{0};
    for (std::size_t i = 0; mesh && i < instances.size(); ++i) {
        if (_placed[i].level != level || _placed[i].low != low)
            continue;
        const InstancedRenderer::Instance& instance = instances[i];
        const Quat& q = instance.rotation;
        _instances.push_back({.place = {instance.position, instance.scale},
                              .rotation = {q.x, q.y, q.z, q.w},
                              .parameters = instance.parameters});
        middle += _placed[i].centre;
    }
    const int count = static_cast<int>(_instances.size()) - first;
    if (count == 0)
        return;
    Item item{.variant = static_cast<int>(material.kind),
              .material = &material,
              .mesh = mesh,
              .model = glm::mat4(1),
              .parameters = Vec4(0),
              .distance = glm::distance(view.eye, middle / static_cast<float>(count)),
              .firstInstance = first,
              .instanceCount = count};
    // Only those in view cast a shadow: a school is small beside what it would cost to place them twice.
    if (CastsShadow(view, material))
        _casters.push_back(item);
    if (low)
        item.variant = LowVariant(material.kind);
    AddSeen(item);
}

void WorldPainter::Batch(std::vector<Single>& singles, bool casters) {
    const auto key = [](const Single& single) {
        return std::tuple(single.item.variant, single.item.material, single.item.mesh);
    };
    std::ranges::sort(singles, {}, key);
    for (auto run = singles.begin(); run != singles.end();) {
        const auto end =
            std::find_if(run, singles.end(), [&](const Single& single) { return key(single) != key(*run); });
        Item item = run->item;
        item.model = glm::mat4(1);
        item.parameters = Vec4(0);
        item.firstInstance = static_cast<int>(_instances.size());
        item.instanceCount = static_cast<int>(end - run);
        for (; run != end; ++run) {
            _instances.push_back(run->data);
            item.distance = std::min(item.distance, run->item.distance);
        }
        if (casters)
            _casters.push_back(item);
        else
            AddSeen(item);
    }
}

void WorldPainter::AddShafts(const Camera& camera, const Frustum& frustum) {
    // Shafts stand in cells of the surface, so that they stay put as the camera moves; some cells have one.
    constexpr float CELL = 4;
    constexpr int REACH = 7;
    // Nearer than this a shaft has faded out in the shader, yet would still cost a screenful of pixels.
    constexpr float NEAREST = 5;
    const WaterMaterial& water = *camera.Water();
    const Vec3 eye = camera.Object().Transform().Position();
    const Vec3 down = glm::normalize(water.sunDirection);
    const float length = water.lightDepth;
    const int cellX = static_cast<int>(std::floor(eye.x / CELL));
    const int cellZ = static_cast<int>(std::floor(eye.z / CELL));
    const int first = static_cast<int>(_instances.size());
    for (int x = cellX - REACH; x <= cellX + REACH; ++x)
        for (int z = cellZ - REACH; z <= cellZ + REACH; ++z) {
            if (Hash(x, z, 0) > 0.4f)
                continue;
            const Vec3 top{(static_cast<float>(x) + Hash(x, z, 1)) * CELL, camera.WaterSurfaceY(),
                           (static_cast<float>(z) + Hash(x, z, 2)) * CELL};
            const float width = 0.5f + 1.8f * Hash(x, z, 3) * Hash(x, z, 6);
            const float along = std::clamp(glm::dot(eye - top, down), 0.0f, length);
            if (glm::distance(eye, top + down * along) < NEAREST + width ||
                !frustum.Overlaps({top + down * (length * 0.5f), length * 0.5f + width}))
                continue;
            _instances.push_back({.place = {top, length},
                                  .rotation = {0, 0, 0, 1},
                                  .parameters = {width, 0.08f + 0.2f * Hash(x, z, 4), Hash(x, z, 5), 0}});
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

void WorldPainter::DrawItem(const Item& item, int variant, FrameStats& stats) {
    const Material& material = *item.material;
    const Shader& shader = ShaderFor(variant);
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
    glUniform1f(shader.twoSided, material.doubleSided ? 1.0f : 0.0f);
    if (material.texture) {
        glActiveTexture(GL_TEXTURE0 + PICTURE_UNIT);
        material.texture->Bind();
    }

    item.mesh->Bind();
    const GLsizei indexCount = item.mesh->IndexCount();
    if (item.instanceCount == 0) {
        SetInstanceAttributes(std::nullopt);
        glVertexAttrib4f(Mesh::INSTANCE_PLACE, 0, 0, 0, 1);
        glVertexAttrib4f(Mesh::INSTANCE_ROTATION, 0, 0, 0, 1);
        glVertexAttrib4fv(Mesh::INSTANCE_PARAMETERS, glm::value_ptr(item.parameters));
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        stats.triangles += item.mesh->TriangleCount();
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        SetInstanceAttributes(static_cast<std::size_t>(item.firstInstance) * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, item.instanceCount);
        stats.triangles += item.mesh->TriangleCount() * item.instanceCount;
    }
    stats.draws += 1;
}

} // namespace Engine
