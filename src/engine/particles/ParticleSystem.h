#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class InstancedRenderer;

/// Emits, moves and fades small camera-facing quads in scaled time, drawn through an `InstancedRenderer` on its own
/// object (made with the system, with a `Material::Kind::Particle` material). Particles live in world space. Each
/// system draws from a generator of its own, seeded once from `Random`, so that how many particles a screen shows
/// changes no other random choice of the game.
class ParticleSystem final : public Component {
public:
    struct Options {
        /// The most alive at once; emission waits while they are all alive.
        int maxParticles = 100;
        /// Per second, while playing.
        float emissionRate = 10;
        /// Emitted at once when it starts to play.
        int burst = 0;
        /// Seconds that it plays for; it then stops emitting, unless it loops.
        float duration = 5;
        bool loops = true;
        /// Seconds, drawn uniformly from the range for each particle.
        Vec2 lifetime{2, 4};
        /// Metres per second along the emitter's up axis, drawn from the range.
        Vec2 startSpeed{0, 0};
        /// Metres, drawn from the range.
        Vec2 startSize{0.05f, 0.1f};
        /// Emitted uniformly in this box around the object, in its own space.
        Vec3 boxSize{0};
        /// Added to every particle's velocity, metres per second squared.
        Vec3 acceleration{0};
        /// Strength of a slow random drift, metres per second.
        float drift = 0;
        /// Linear RGB and alpha at birth; it fades in over the first tenth of a life and out over the last third.
        Color color{1};
        /// Starts playing when it becomes active.
        bool playOnEnable = true;
        std::shared_ptr<const Texture> texture;
        Material::Blend blend = Material::Blend::Alpha;
    };

    explicit ParticleSystem(Options options);

    int MaxParticles() const { return _options.maxParticles; }
    /// Particles beyond a lowered maximum die at once.
    void SetMaxParticles(int count);
    int ParticleCount() const;

    void Play();
    /// Stops emitting; those alive live out their lives.
    void Stop();
    /// Emitting, or with particles still alive.
    bool IsPlaying() const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        /// The sines and cosines of the particle's own offsets along its drift's three curves.
        Vec3 offsetSine;
        Vec3 offsetCosine;
    };

    void OnCreate() override;
    void OnEnable() override;
    /// The particles wait, unseen.
    void OnDisable() override;
    void OnLateUpdate() override;

    void Emit();
    /// Uniform in [0, 1).
    float Draw();
    float Draw(Vec2 range) { return range.x + (range.y - range.x) * Draw(); }

    Options _options;
    std::vector<Particle> _particles;
    InstancedRenderer* _renderer = nullptr;
    float _playedSeconds = 0;
    float _owedEmission = 0;
    std::uint32_t _random = 1;
    bool _isEmitting = false;
};

} // namespace Engine
