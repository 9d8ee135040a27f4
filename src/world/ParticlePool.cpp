/*
 * Reuses effect instances by template path. Creating an effect finds or makes the path's pool,
 * rents an instance and starts its wait, a routine that checks the particle systems frame by
 * frame. Once they have stopped, the instance hands itself back to its pool.
 */
#include "world/ParticlePool.h"

#include "engine/core/Stage.h"
#include "engine/particles/ParticleSystem.h"

namespace Vantor {

// The factory captures `this` and instances point back to the pool, so a pool must keep its
// address; the map holds it by `unique_ptr` for that.
ParticlePool::Pool::Pool(Engine::Template effect, Engine::Object& parent)
    : _effect(std::move(effect)), _parent(parent), _pool([this]() -> PooledParticle& { return Make(); }) {}

ParticlePool::Pool::~Pool() {
    _pool.Clear();
}

PooledParticle& ParticlePool::Pool::Make() {
    PooledParticle& instance = _effect.Instantiate(_parent).Get<PooledParticle>();
    instance.Initialize(*this);
    return instance;
}

PooledParticle& ParticlePool::Pool::Rent() {
    PooledParticle& instance = _pool.Rent();
    instance.Play();
    return instance;
}

void ParticlePool::Pool::Return(PooledParticle& instance) {
    _pool.Return(instance);
}

ParticlePool& ParticlePool::Instance() {
    if (!_instance)
        _instance = &Engine::Stage::SceneRoot().AddChild("ParticlePool").Add<ParticlePool>();
    return *_instance;
}

PooledParticle& ParticlePool::Create(std::string_view resourcePath) {
    return FindOrCreatePool(resourcePath).Rent();
}

ParticlePool::Pool& ParticlePool::FindOrCreatePool(std::string_view resourcePath) {
    auto found = _pools.find(resourcePath);
    // The template loads before the entry is made, so a failed load leaves no pool behind.
    if (found == _pools.end())
        found = _pools
                    .emplace(std::string(resourcePath),
                             std::make_unique<Pool>(Engine::Template::Load(resourcePath), Object()))
                    .first;
    return *found->second;
}

void ParticlePool::OnDestroy() {
    _pools.clear();
    if (_instance == this)
        _instance = nullptr;
}

void PooledParticle::Initialize(ParticlePool::Pool& pool) {
    _pool = &pool;
    _particles = Object().FindAll<Engine::ParticleSystem>();
}

void PooledParticle::Play(Engine::Callback<> onCompleted) {
    _onCompleted = std::move(onCompleted);
    // Ends an earlier wait, such as the one `Rent` began, so that a single routine returns the
    // instance.
    Stop();
    _playRoutine = StartRoutine(WaitForParticles());
}

void PooledParticle::Stop() {
    _playRoutine.Stop();
    _playRoutine = {};
}

void PooledParticle::OnDisable() {
    _playRoutine = {};
}

Engine::Routine PooledParticle::WaitForParticles() {
    // Waiting in turn lasts only as long as the longest: with systems of 3 and 1 seconds, the
    // second has stopped by its turn.
    for (const Engine::ParticleSystem* particles : _particles)
        while (particles->IsPlaying())
            co_await Engine::NextFrame();
    _playRoutine = {};
    std::exchange(_onCompleted, {})();
    if (_pool)
        _pool->Return(*this);
}

} // namespace Vantor
