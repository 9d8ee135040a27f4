#include "engine/particles/ParticleSystem.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// The share of a life over which a particle fades in, and the share over which it fades out.
constexpr float FADE_IN = 0.1f;
constexpr float FADE_OUT = 1.0f / 3;
/// How fast the drift turns, in radians per second; slow enough to read as water moving.
constexpr Vec3 DRIFT_RATES{0.37f, 0.29f, 0.43f};

/// A unit square facing -z, centred on the origin; the shader turns it to the camera.
std::shared_ptr<const Mesh> Quad() {
    static const std::shared_ptr<const Mesh> quad = [] {
        std::vector<Mesh::Vertex> vertices;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            vertices.push_back({.position = Vec3(corner - 0.5f, 0), .normal = {0, 0, -1}, .uv = corner});
        return std::make_shared<const Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return quad;
}

float Fade(float age, float lifetime) {
    const float life = age / lifetime;
    return std::clamp(std::min(life / FADE_IN, (1 - life) / FADE_OUT), 0.0f, 1.0f);
}

} // namespace

ParticleSystem::ParticleSystem(Options options) : _options(std::move(options)) {
    _options.maxParticles = std::max(0, _options.maxParticles);
}

void ParticleSystem::SetMaxParticles(int count) {
    _options.maxParticles = std::max(0, count);
    if (static_cast<int>(_particles.size()) > _options.maxParticles)
        _particles.resize(static_cast<std::size_t>(_options.maxParticles));
    _particles.reserve(static_cast<std::size_t>(_options.maxParticles));
}

int ParticleSystem::ParticleCount() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::Play() {
    _isEmitting = true;
    _playedSeconds = 0;
    _owedEmission = 0;
    for (int index = 0; index < _options.burst; ++index)
        Emit();
}

void ParticleSystem::Stop() {
    _isEmitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return _isEmitting || !_particles.empty();
}

void ParticleSystem::OnCreate() {
    _random = static_cast<std::uint32_t>(Random::Range(1, std::numeric_limits<int>::max()));
    _particles.reserve(static_cast<std::size_t>(_options.maxParticles));
    auto material = std::make_shared<Material>(Material{.kind = Material::Kind::Particle,
                                                        .blend = _options.blend,
                                                        .texture = _options.texture,
                                                        .doubleSided = true,
                                                        .castsShadow = false});
    _renderer = &Object().Add<InstancedRenderer>(Quad(), std::move(material));
    _renderer->Instances().reserve(_particles.capacity());
}

void ParticleSystem::OnEnable() {
    if (_options.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    _renderer->Instances().clear();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta();
    const double now = Time::Now();

    std::erase_if(_particles, [seconds](Particle& particle) { return (particle.age += seconds) >= particle.lifetime; });
    // Each particle wanders along its own slow curves, the same whatever the frame times: the system's clock turns
    // them, and the particle's offsets shift them, which the sums of angles add without a sine for each particle.
    const Vec3 clock = DRIFT_RATES * static_cast<float>(std::fmod(now, 1e4));
    const Vec3 clockSine = glm::sin(clock);
    const Vec3 clockCosine = glm::cos(clock);
    for (Particle& particle : _particles) {
        particle.velocity += _options.acceleration * seconds;
        const Vec3 sine = clockSine * particle.offsetCosine + clockCosine * particle.offsetSine;
        const float cosine = clockCosine.z * particle.offsetCosine.z - clockSine.z * particle.offsetSine.z;
        const Vec3 drift = _options.drift * Vec3(sine.x, sine.y * 0.5f, cosine);
        particle.position += (particle.velocity + drift) * seconds;
    }

    if (_isEmitting) {
        const float before = _playedSeconds;
        _playedSeconds += seconds;
        float emitting = seconds;
        if (!_options.loops && _playedSeconds >= _options.duration) {
            emitting = std::max(0.0f, _options.duration - before);
            _isEmitting = false;
        }
        _owedEmission += _options.emissionRate * emitting;
        // A little short of a whole particle counts, or a rate that the frames divide exactly would lose one.
        for (; _owedEmission > 1 - 1e-4f; _owedEmission -= 1) {
            if (ParticleCount() >= _options.maxParticles) {
                _owedEmission = std::min(_owedEmission, 1.0f); // It waits, and then goes on at the same rate.
                break;
            }
            Emit();
        }
    }

    std::vector<InstancedRenderer::Instance>& instances = _renderer->Instances();
    instances.clear();
    for (const Particle& particle : _particles)
        instances.push_back(
            {.position = particle.position,
             .scale = particle.size,
             .parameters = {Vec3(_options.color), _options.color.a * Fade(particle.age, particle.lifetime)}});
}

void ParticleSystem::Emit() {
    if (ParticleCount() >= _options.maxParticles)
        return;
    const Engine::Transform& transform = Transform();
    const Vec3 inBox = (Vec3(Draw(), Draw(), Draw()) - 0.5f) * _options.boxSize;
    const Vec3 velocity = transform.Up() * Draw(_options.startSpeed);
    const float lifetime = std::max(Draw(_options.lifetime), 1e-3f);
    const float size = Draw(_options.startSize);
    const Vec3 offsets = Draw() * Vec3(6.1f, 7.3f, 5.7f);
    _particles.push_back({.position = transform.ToWorld(inBox),
                          .velocity = velocity,
                          .age = 0,
                          .lifetime = lifetime,
                          .size = size,
                          .offsetSine = glm::sin(offsets),
                          .offsetCosine = glm::cos(offsets)});
}

float ParticleSystem::Draw() {
    // xorshift32: ample for where a mote of plankton appears.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return static_cast<float>(_random >> 8) * (1.0f / 16'777'216.0f);
}

} // namespace Engine
