#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/Program.h"
#include "engine/render/RenderPipeline.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// Draws what a camera sees: the renderers culled and at their levels of detail, the backdrop, the light shafts. One
/// serves every camera of the context. Needs the GL context for its whole life.
class WorldPainter {
public:
    WorldPainter();
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;
    ~WorldPainter();

    void Paint(const Camera& camera, const RenderPipelineAsset& pipeline, const DrawContext& context);
    /// Once the screens are drawn, the sun's shadow map for the next frame, where a camera painted in this one and the
    /// one before. The renderer fills the screen's tiles meanwhile, rather than the frame waiting for the map to be
    /// filled; the shadows of what moves lag a frame behind it.
    void DrawAhead(const DrawContext& context);

private:
    /// The material kinds, then these. The `LOW_` ones are for what the camera sees only in directions too low for the
    /// surface to be behind it: their fog needs none of the surface's ripples.
    enum Variant {
        BACKDROP = 6,
        SHAFT,
        SHADOW_LIT,
        SHADOW_SKIN,
        SHADOW_FOLIAGE,
        LOW_LIT,
        LOW_SKIN,
        LOW_FOLIAGE,
        LOW_PARTICLE,
        VARIANT_COUNT
    };

    /// What a pipeline leaves in or out of every variant.
    struct Features {
        bool shadows = false;
        bool softShadows = false;
        /// 0 for none on the ground.
        int causticLayers = 0;
        bool fogRipples = false;
        /// Sand, rock and plants lit at their vertices; never with shadows, which fall across triangles.
        bool vertexLighting = false;

        auto operator<=>(const Features&) const = default;
    };

    struct Shader {
        Shader(int variant, Features features);

        Program program;
        int model;
        int normalMatrix;
        int bodyLength;
        int materialColor;
        int emission;
        int gloss;
        int textured;
        int twoSided;
    };

    struct Item {
        int variant;
        const Material* material;
        const Mesh* mesh;
        glm::mat4 model;
        Vec4 parameters;
        float distance;
        /// Into the frame's instances; a count of 0 draws the mesh once, at `model`.
        int firstInstance;
        int instanceCount;
    };

    /// As the shader reads it.
    struct InstanceData {
        Vec4 place;
        Vec4 rotation;
        Vec4 parameters;
    };

    /// What the camera sees, and what the sun's shadow map covers.
    struct View {
        Frustum frustum;
        float farthest;
        /// The water's absorption and fog, per metre.
        Vec3 fading;
        /// Null for no shadows.
        const Frustum* sunFrustum;
        /// The farthest along the sunlight that a caster's shadow may fall.
        Vec3 shadowReach;
        Vec3 eye;
        /// A bit for each layer that the camera shows.
        std::uint32_t cullingMask;
    };

    /// The share of the detail of a thing of that material whose nearest part is `nearest` metres away that shows
    /// through the water.
    static float Clarity(const View& view, const Material& material, float nearest);

    /// An instance of an `InstancedRenderer`: its level of detail, -1 where it is not drawn, and its middle.
    struct Placed {
        int level;
        /// Drawn in the `LOW_` variant of its kind.
        bool low;
        Vec3 centre;
    };

    /// One renderer that may share an instanced draw.
    struct Single {
        Item item;
        InstanceData data;
    };

    /// What one renderer would draw in one pass, if anything.
    struct Drawn {
        std::optional<Single> single;
        /// At the renderer's last level.
        bool last = false;
    };

    /// What one renderer would draw in a frame: seen, and into the shadow map.
    struct Choice {
        Drawn seen;
        Drawn cast;
        /// To share an instanced draw.
        bool batched = false;
    };
    /// `&Choice::seen` or `&Choice::cast`.
    using Pass = Drawn Choice::*;

    Shader& ShaderFor(int variant);
    /// The variant that draws a thing of that kind within `box`: where the fog has the surface's ripples, one without
    /// them if the camera sees none of it against the surface, since a software renderer would work them out for
    /// every pixel of it all the same.
    int SeenVariant(Material::Kind kind, const Bounds& box, const Camera& camera) const;
    /// The `LOW_` variant of a kind, or the kind's own where it has none.
    static int LowVariant(Material::Kind kind);
    /// From the sun, over what the camera sees nearby: the matrix from the world to the shadow map's clip space.
    glm::mat4 SunMatrix(const Camera& camera, Vec3 sunDirection) const;
    /// Builds the programs that the pipeline draws with, anew where its features changed.
    void PrepareShaders(const RenderPipelineAsset& pipeline, bool shadows);
    /// The block `Frame` that every variant reads.
    void SendFrame(const Camera& camera, const RenderPipelineAsset& pipeline, const View& view,
                   const glm::mat4& viewProjection, const glm::mat4& shadowMatrix);
    /// Fills the frame's items and instances afresh with what the camera sees and what casts a shadow into it.
    void Collect(const Camera& camera, const RenderPipelineAsset& pipeline, const View& view);
    /// A renderer that is no part of another, or the parts that its whole stands in for.
    void CollectRenderer(const MeshRenderer& renderer, const Camera& camera, const RenderPipelineAsset& pipeline,
                         const View& view);
    /// Culls the renderer and picks its level in each pass.
    Choice Choose(const MeshRenderer& renderer, const Camera& camera, const RenderPipelineAsset& pipeline,
                  const View& view) const;
    /// What the choice draws in that pass, alone or to be batched.
    void Add(const Choice& choice, Pass pass);
    /// To the opaque or the blended items, as its material is.
    void AddSeen(const Item& item);
    static bool CastsShadow(const View& view, const Material& material);
    /// Whether a renderer of that material and scale may join the others of its mesh and material in one instanced
    /// draw.
    static bool Batchable(const Material& material, Vec3 scale);
    /// `distance` from the eye to the sphere's centre.
    static bool InView(const View& view, const Sphere& sphere, float distance);
    void CollectSchool(const InstancedRenderer& renderer, const Camera& camera, const RenderPipelineAsset& pipeline,
                       const View& view);
    /// Fills `_placed` for each of the school's instances. Its material and first level's mesh are not null.
    void PlaceSchool(const InstancedRenderer& renderer, const Camera& camera, const RenderPipelineAsset& pipeline,
                     const View& view);
    /// One instanced draw of the placed instances at that level and in that variant, if there are any.
    void AddSchoolDraw(const InstancedRenderer& renderer, int level, bool low, const View& view);
    /// Turns each run of singles that share a mesh, a material and a kind into one instanced item, to be drawn in the
    /// shadow map or seen.
    void Batch(std::vector<Single>& singles, bool casters);
    void AddShafts(const Camera& camera, const Frustum& frustum);
    void SendInstances();
    void SortItems();
    void DrawShadows(const DrawContext& context);
    void DrawOpaque(FrameStats& stats);
    void DrawBackdrop(FrameStats& stats);
    void DrawItem(const Item& item, int variant, FrameStats& stats);
    void PrepareShadowMap(int resolution);

    /// Built with `_features`.
    std::array<std::unique_ptr<Shader>, VARIANT_COUNT> _shaders;
    Features _features;
    unsigned _frameBuffer = 0;
    unsigned _instanceBuffer = 0;
    unsigned _shadowTexture = 0;
    unsigned _shadowFramebuffer = 0;
    int _shadowResolution = 0;
    /// What the shadow map holds, or is to hold once the screens are drawn, for the camera that painted last.
    struct Ahead {
        Ref<const Camera> camera;
        std::int64_t frame = -1;
        /// The sun's view of the casters, into the map's texture coordinates.
        glm::mat4 sunMatrix{1};
        /// The casters of the last painting are still to be drawn into the map.
        bool pending = false;
        /// The map holds the casters of the last painting.
        bool drawn = false;
    } _ahead;
    Mesh _screenTriangle;
    Mesh _shaftQuad;
    Material _shaftMaterial;

    // Kept from frame to frame for their capacity.
    std::vector<Item> _opaque;
    std::vector<Item> _blended;
    std::vector<Item> _casters;
    std::vector<Single> _batchable;
    std::vector<Single> _batchableCasters;
    std::vector<InstanceData> _instances;
    std::vector<Placed> _placed;
    /// A whole's parts.
    std::vector<Choice> _parts;
};

} // namespace Engine
