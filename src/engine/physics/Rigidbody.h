#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <memory>

namespace Engine {

/// Moves its object by the physics world, with the colliders on and below the object (down to another body) as its
/// shape. The object's transform is set from the body after every step, and between steps shows the drawn pose (see
/// `Physics`). A change of the object's world scale reshapes the body at the next step.
class Rigidbody final : public Component {
public:
    /// Ahead of the colliders, so that it gathers them in one go.
    static constexpr int EXECUTION_ORDER = -100;

    struct Options {
        /// In kilograms, above 0.
        float mass = 1;
        /// Fraction of the velocity lost per second.
        float drag = 0;
        float angularDrag = 0.05f;
        bool useGravity = true;
        /// Moved only by code, never by forces or collisions.
        bool isKinematic = false;
        bool freezeRotation = false;
    };

    explicit Rigidbody(Options options);
    ~Rigidbody() override;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    /// Metres per second, of the body's centre: its shape's, when it has one collider, else its object's origin. It
    /// turns about that centre too. A kinematic body's velocity is what its moves imply, and setting it does nothing.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Adds to the velocity at once, whatever the mass.
    void AddVelocityChange(Vec3 change);

    const Options& Settings() const { return _options; }

    /// Where the object should be drawn this frame: between the last two steps.
    Vec3 DrawnPosition() const;
    Quat DrawnRotation() const;

    struct Body;
    Body& Internal() { return *_body; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Options _options;
    std::unique_ptr<Body> _body;
};

} // namespace Engine
