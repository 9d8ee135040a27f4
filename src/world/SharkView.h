#pragma once

#include "data/master/SharkType.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/core/AnimationUtility.h"
#include "framework/core/DateTime.h"
#include "world/SharkSizeType.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Engine {
class Animator;
class BoxCollider;
class Rigidbody;
} // namespace Engine

namespace Vantor {

class SharkMouth;
class SharkPath;
class SharkSensor;
class SharkState;
class SharkStateBiteCamera;
class SharkStateWander;
class UserSharkData;

/// One shark in the tank, at the root of its species' template: bound to the player's record, sized by its age,
/// placed in its swimming box, and moved by its current state.
class SharkView final : public Engine::Component {
public:
    /// The animator's keys. The body's controller has the float "move_speed" and these states on "Base Layer".
    struct AnimationKey {
        static constexpr std::int32_t MOVE_SPEED = Engine::Animator::StringToHash("move_speed");
        static constexpr std::int32_t STATE_HIT = AnimationUtility::NameToFullPathHash("Hit", "Base Layer");
        static constexpr std::int32_t STATE_IDLE = AnimationUtility::NameToFullPathHash("Idle", "Base Layer");
        static constexpr std::int32_t STATE_SWIM = AnimationUtility::NameToFullPathHash("Swim", "Base Layer");
        static constexpr std::int32_t STATE_EAT = AnimationUtility::NameToFullPathHash("Eat", "Base Layer");
        static constexpr std::int32_t STATE_TEAR_OFF = AnimationUtility::NameToFullPathHash("TearOff", "Base Layer");
    };

    struct Wiring {
        /// The template's species.
        Vantor::SharkType sharkType;
        Engine::Animator& animator;
        SharkMouth& mouth;
        SharkSensor& sensor;
        /// On the root, beside the view and the box collider.
        Engine::Rigidbody& rigidbody;
        /// Its size along z is the body's length at scale 1.
        Engine::BoxCollider& boxCollider;
        /// The anchor of the bitten camera.
        Engine::Transform& biteCameraParent;
        /// What cameras look at; the shark's own transform when null.
        Engine::Transform* lookTarget = nullptr;
        Vantor::SharkSizeType sharkSizeType = Vantor::SharkSizeType::Medium;
        /// Metres per second.
        float moveSpeed = 1;
        /// The fraction of the way to the wanted heading turned per second.
        float rotationDamping = 0.25f;
        bool canBiteCamera = false;
        /// Focus-camera distances in metres at scale 1.
        float defaultCameraDistance = 3;
        float cameraDistanceMin = 3;
        float cameraDistanceMax = 10;
    };

    explicit SharkView(const Wiring& wiring);
    ~SharkView() override;

    /// Binds, sizes and places the shark. The species must have a row in the shark table.
    void Initialize(std::shared_ptr<UserSharkData> sharkData, SharkPath& sharkPath, UnixTime currentUnixTime);

    /// Finishes the current state and starts `nextState`; null leaves the shark without one.
    void ChangeState(std::shared_ptr<SharkState> nextState);
    void ChangeWanderState();
    void ChangeBiteCameraState();

    void SetPosition(Engine::Vec3 pos);
    void SetPositionAndRotation(Engine::Vec3 pos, Engine::Quat rotation);

    /// The player tapped the shark on the focus screen, without a bite.
    void OnTouched();
    /// The mouth ate at least one fish.
    void OnCollideWithFish();

    void PlayIdle();
    void PlaySwimForward();
    void PlayHit();
    void PlayEat();
    void PlayTearOff();

    const std::shared_ptr<UserSharkData>& SharkData() const { return _sharkData; }
    Vantor::SharkType SharkType() const { return _sharkType; }
    SharkMouth& Mouth() const { return _mouth; }
    Engine::Animator& Animator() const { return _animator; }
    SharkSensor& Sensor() const { return _sensor; }
    /// Null before `Initialize`.
    Vantor::SharkPath* SharkPath() const { return _sharkPath.Get(); }
    /// The template's speed, a newborn's.
    float MoveSpeed() const { return _moveSpeed; }
    /// Metres per second at its size: a grown shark cruises faster, as the root of its growth since birth.
    float CruiseSpeed() const { return _moveSpeed * _speedGrowth; }
    float RotationDamping() const { return _rotationDamping; }
    Engine::Rigidbody& Rigidbody() const { return _rigidbody; }
    Vantor::SharkSizeType SharkSizeType() const { return _sharkSizeType; }
    bool CanBiteCamera() const { return _canBiteCamera; }
    Engine::Transform& BiteCameraParent() const { return _biteCameraParent; }
    float CameraDistanceMax() const { return _cameraDistanceMax; }
    SharkState* CurrentState() const { return _currentState.get(); }

    Engine::Transform& LookTarget() const { return _lookTarget ? *_lookTarget : Transform(); }
    /// The growth scale.
    float Scale() const { return _scale; }
    /// The body's length in metres.
    float ApproximateLength() const { return _approximateLength * _scale; }
    float DefaultCameraDistance() const { return _defaultCameraDistance * _scale; }
    /// Grows only above scale 1, half as fast as the shark.
    float CameraDistanceMin() const { return _cameraDistanceMin * (std::max((_scale - 1) * 0.5f, 0.0f) + 1); }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    Vantor::SharkType _sharkType;
    Engine::Animator& _animator;
    SharkMouth& _mouth;
    SharkSensor& _sensor;
    float _defaultCameraDistance;
    Engine::Transform* _lookTarget;
    float _moveSpeed;
    float _rotationDamping;
    Engine::Rigidbody& _rigidbody;
    Vantor::SharkSizeType _sharkSizeType;
    Engine::BoxCollider& _boxCollider;
    bool _canBiteCamera;
    Engine::Transform& _biteCameraParent;
    float _cameraDistanceMin;
    float _cameraDistanceMax;

    std::shared_ptr<UserSharkData> _sharkData;
    std::shared_ptr<SharkState> _currentState;
    std::shared_ptr<SharkStateWander> _cachedWanderState;
    std::shared_ptr<SharkStateBiteCamera> _cachedBiteCameraState;
    Engine::Ref<Vantor::SharkPath> _sharkPath;
    float _scale = 1;
    float _approximateLength = 1;
    float _speedGrowth = 1;
    Engine::Callback<> _cachedMouthCollisionEvent;
};

} // namespace Vantor
