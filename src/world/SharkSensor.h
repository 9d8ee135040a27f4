#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "world/SharkSizeType.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class Collider;
class Object;
} // namespace Engine

namespace Vantor {

/// Looks ahead of a shark with a ray and a sphere for each entry, and tells whether the way is open: the ground,
/// obstacles and sharks of the same or a larger size class block it; smaller sharks and the shark's own parts do not.
/// The probes start at the sensor's object and follow its axes. No probe allocates.
class SharkSensor final : public Engine::Component {
public:
    /// One probe: a ray from the sensor toward the offset's tip, and a sphere around the tip.
    class ForwardSensorInfo {
    public:
        /// `offset`: x along the sensor's right axis, y up, z forward, in metres; it does not grow with the shark.
        /// `radius`: of the sphere at scale 1, in metres.
        explicit ForwardSensorInfo(Engine::Vec3 offset, float radius = 1) : _offset(offset), _radius(radius) {}

        Engine::Vec3 LocalOffset() const { return _offset; }
        float Radius() const { return _radius; }
        /// The offset's length; known after the sensor's `Initialize`.
        float LocalDistance() const { return _distance; }

    private:
        friend class SharkSensor;

        Engine::Vec3 _offset;
        float _radius;
        float _distance = 0;
    };

    struct Wiring {
        SharkSizeType sharkSizeType = SharkSizeType::Medium;
        /// At least one; the first is the one that decides whether the shark may swim on.
        std::vector<ForwardSensorInfo> forwardSensors;
        /// The shark's own objects, which never block.
        std::vector<const Engine::Object*> ignoreObjects;
    };

    explicit SharkSensor(Wiring wiring)
        : _sharkSizeType(wiring.sharkSizeType), _forwardSensors(std::move(wiring.forwardSensors)),
          _ignoreObjects(std::move(wiring.ignoreObjects)) {}

    /// The probes reach `scale` times their distance and radius.
    void Initialize(float scale);

    /// Whether the way along the first entry is open; with `sharksBlock` false, only the ground and obstacles shut it.
    bool CheckForwardMovement(bool sharksBlock = true);

    /// Probes the entries in order and hands `accept` the world direction of each open one (the zero vector for an
    /// entry without offset), until it answers true. Later entries are not probed. Gives whether one was accepted.
    template <std::predicate<Engine::Vec3> Accept>
    bool FindValidDirections(Accept accept) {
        const Axes axes = CurrentAxes();
        for (const ForwardSensorInfo& sensor : _forwardSensors) {
            Engine::Vec3 direction{0};
            if (Probe(sensor, axes, direction) && accept(direction))
                return true;
        }
        return false;
    }

    SharkSizeType SizeType() const { return _sharkSizeType; }
    float Scale() const { return _scale; }
    std::span<const ForwardSensorInfo> ForwardSensors() const { return _forwardSensors; }

    /// Unit, Ground and Obstacle.
    static std::uint32_t ValidationTargetLayerMask();

private:
    struct Axes {
        Engine::Vec3 origin;
        Engine::Vec3 forward;
        Engine::Vec3 right;
        Engine::Vec3 up;
        std::uint32_t layerMask;
    };

    Axes CurrentAxes(bool sharksBlock = true) const;
    /// True with the direction when nothing blocks the entry's ray or sphere.
    bool Probe(const ForwardSensorInfo& sensor, const Axes& axes, Engine::Vec3& direction);
    /// The same with a query for the ray and one for the sphere, for a neighbourhood too crowded for the candidates.
    bool ProbeApart(Engine::Vec3 origin, Engine::Vec3 way, float reach, Engine::Vec3 tip, float radius,
                    std::uint32_t layerMask, Engine::Vec3& direction);
    bool Blocks(const Engine::Collider& collider) const;

    SharkSizeType _sharkSizeType;
    std::vector<ForwardSensorInfo> _forwardSensors;
    std::vector<const Engine::Object*> _ignoreObjects;
    float _scale = 1;
    /// Sorted, for a search that does not allocate.
    std::vector<const Engine::Object*> _ignoreHash;
    std::array<Engine::RaycastHit, 16> _hitBuffer{};
    std::array<Engine::Collider*, 16> _colliderBuffer{};
    /// What may meet a probe's ray or sphere.
    std::array<Engine::Collider*, 32> _candidateBuffer{};
};

} // namespace Vantor
