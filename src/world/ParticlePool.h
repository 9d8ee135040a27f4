#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Vantor {

class PooledParticle;

/// Recycles particle effects: each effect's template is loaded once, and an instance goes back to its pool when all
/// of its particle systems have finished.
class ParticlePool final : public Engine::Component {
public:
    class Pool;

    /// The pool of the current scene; made, on an object of its own, on first use.
    static ParticlePool& Instance();

    /// An instance of the effect at that template path, already playing.
    PooledParticle& Create(std::string_view resourcePath);
    /// Throws when there is no template at that path.
    Pool& FindOrCreatePool(std::string_view resourcePath);

private:
    void OnDestroy() override;

    static inline ParticlePool* _instance = nullptr;

    std::map<std::string, std::unique_ptr<Pool>, std::less<>> _pools;
};

/// The root of an effect template that a `ParticlePool` recycles.
class PooledParticle final : public Engine::Component {
public:
    /// Remembers the pool and gathers the effect's particle systems.
    void Initialize(ParticlePool::Pool& pool);
    /// Waits until every particle system has stopped, then raises `onCompleted` and goes back to the pool. Called
    /// again, it starts the wait anew and forgets the earlier callback.
    void Play(Engine::Callback<> onCompleted = {});
    void Stop();

    bool IsWaiting() const { return _playRoutine.IsRunning(); }

private:
    void OnDisable() override;
    Engine::Routine WaitForParticles();

    ParticlePool::Pool* _pool = nullptr;
    std::vector<Engine::ParticleSystem*> _particles;
    Engine::Handle _playRoutine;
    Engine::Callback<> _onCompleted;
};

/// The instances of one effect template.
class ParticlePool::Pool {
public:
    /// New instances are made below `parent`.
    Pool(Engine::Template effect, Engine::Object& parent);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    /// Destroys the instances it keeps.
    ~Pool();

    /// A kept instance or a new one, active and playing.
    PooledParticle& Rent();
    /// Deactivates the instance and keeps it for the next rent.
    void Return(PooledParticle& instance);

private:
    PooledParticle& Make();

    Engine::Template _effect;
    Engine::Object& _parent;
    Engine::ObjectPool<PooledParticle> _pool;
};

} // namespace Vantor
