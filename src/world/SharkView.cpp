/*
 * Ties a shark's parts together and forwards events to whichever state is current. Initialization
 * derives size and speed growth from the shark's age, places it at a random point of its path, and
 * connects the mouth's callback. From then on frames, physics steps, touches and meals go to the
 * state, which calls back into the view for animation and movement. With no state set, these
 * events are dropped.
 */
#include "world/SharkView.h"

#include "data/master/MasterData.h"
#include "data/user/UserSharkData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Numeric.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "world/SharkMouth.h"
#include "world/SharkPath.h"
#include "world/SharkSensor.h"
#include "world/SharkState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Vantor {

SharkView::SharkView(const Wiring& wiring)
    : _sharkType(wiring.sharkType), _animator(wiring.animator), _mouth(wiring.mouth), _sensor(wiring.sensor),
      _defaultCameraDistance(wiring.defaultCameraDistance), _lookTarget(wiring.lookTarget),
      _moveSpeed(wiring.moveSpeed), _rotationDamping(wiring.rotationDamping), _rigidbody(wiring.rigidbody),
      _sharkSizeType(wiring.sharkSizeType), _boxCollider(wiring.boxCollider), _canBiteCamera(wiring.canBiteCamera),
      _biteCameraParent(wiring.biteCameraParent), _cameraDistanceMin(wiring.cameraDistanceMin),
      _cameraDistanceMax(wiring.cameraDistanceMax) {}

SharkView::~SharkView() = default;

void SharkView::Initialize(std::shared_ptr<UserSharkData> sharkData, Vantor::SharkPath& sharkPath,
                           UnixTime currentUnixTime) {
    _sharkData = std::move(sharkData);
    _sharkPath = sharkPath;

    const auto row = MasterData::SharkMaster().Find(_sharkData->SharkType());
    // Checked before any scaling, since everything below is computed from the row.
    if (!row)
        throw std::invalid_argument("A shark of a species that the shark table lacks");
    // Saturating and then clamping keep extreme timestamps from wrapping round. A creation time
    // later than now gives a negative age.
    const std::int32_t age = Engine::ClampToInt32(Engine::SaturatingSubtract(currentUnixTime, _sharkData->CreateAt()));
    _scale = row->CalcScale(age);
    Transform().SetLocalScale(Engine::Vec3(_scale));
    // Speed grows with the square root of the size gained since age 0: four times the scale gives
    // a factor of 2. The floor of 1 keeps a shark from being slowed.
    _speedGrowth = std::sqrt(std::max(_scale / row->CalcScale(0), 1.0f));
    _approximateLength = _boxCollider.Size().z;

    // The path must already have been created, since its box is worked out then.
    SetPosition(sharkPath.SampleNextTargetPoint());
    // Uses the scale set above, so that the probes grow with the body.
    _sensor.Initialize(_scale);

    _cachedMouthCollisionEvent = {this, &SharkView::OnCollideWithFish};
    _mouth.SetOnCollided(_cachedMouthCollisionEvent);
}

// The old state finishes while it is still current, and the new one is current before it starts,
// so a start that looks at the view finds itself in place. Passing the current state again
// finishes and restarts it; null leaves the shark without one.
void SharkView::ChangeState(std::shared_ptr<SharkState> nextState) {
    if (_currentState)
        _currentState->OnFinished();
    _currentState = std::move(nextState);
    if (_currentState)
        _currentState->OnStarted();
}

void SharkView::ChangeWanderState() {
    // Built on first use and kept, so changing back reuses the same object with its old fields;
    // its `OnStarted` has to reset what matters.
    if (!_cachedWanderState)
        _cachedWanderState = std::make_shared<SharkStateWander>(*this);
    ChangeState(_cachedWanderState);
}

void SharkView::ChangeBiteCameraState() {
    if (!_cachedBiteCameraState)
        _cachedBiteCameraState = std::make_shared<SharkStateBiteCamera>(*this);
    ChangeState(_cachedBiteCameraState);
}

void SharkView::SetPosition(Engine::Vec3 pos) {
    // Written to both the transform and the body, so that the two agree at once. States read the
    // position from the transform but steer through the body.
    Transform().SetPosition(pos);
    _rigidbody.SetPosition(pos);
}

void SharkView::SetPositionAndRotation(Engine::Vec3 pos, Engine::Quat rotation) {
    Transform().SetPosition(pos);
    Transform().SetRotation(rotation);
    _rigidbody.SetPosition(pos);
    _rigidbody.SetRotation(rotation);
}

void SharkView::OnTouched() {
    if (_currentState)
        _currentState->OnTouched();
}

void SharkView::OnCollideWithFish() {
    if (_currentState)
        _currentState->OnCollideWithFish();
}

void SharkView::PlayIdle() {
    // Idling and swimming are two values of one animator parameter, so repeating the call on every
    // physics step does not restart a clip as `Play` might.
    _animator.SetFloat(AnimationKey::MOVE_SPEED, 0);
}

void SharkView::PlaySwimForward() {
    _animator.SetFloat(AnimationKey::MOVE_SPEED, 1);
}

void SharkView::PlayHit() {
    _animator.Play(AnimationKey::STATE_HIT);
}

void SharkView::PlayEat() {
    _animator.Play(AnimationKey::STATE_EAT);
}

void SharkView::PlayTearOff() {
    _animator.Play(AnimationKey::STATE_TEAR_OFF);
}

void SharkView::OnUpdate() {
    if (_currentState)
        _currentState->OnUpdate(Engine::Time::Delta());
}

void SharkView::OnFixedUpdate() {
    // The fixed step rather than the frame time, so that the state's timers advance equally on
    // each physics step whatever the frame rate.
    if (_currentState)
        _currentState->OnFixedUpdate(Engine::Time::FIXED_DELTA);
}

} // namespace Vantor
