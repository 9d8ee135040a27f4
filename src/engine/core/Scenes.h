#pragma once

#include "engine/core/Service.h"
#include "engine/core/Template.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A scene on its way in. It is built on the next frame and takes over on a later one.
class SceneLoad {
public:
    /// Where the progress stops until the scene may take over.
    static constexpr float BUILT = 0.9f;

    explicit SceneLoad(Template scene) : _template(std::move(scene)) {}

    float Progress() const { return _isDone ? 1 : _built ? BUILT : 0; }
    /// The new scene has taken over, or the load has failed (which is reported) or was replaced by a later one.
    bool IsDone() const { return _isDone; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }

private:
    friend class Scenes;

    Template _template;
    std::unique_ptr<Object> _built;
    bool _allowActivation = true;
    bool _isDone = false;
};

/// A scene is a template of which there is one instance at a time. Loading one destroys the scene before it, and only
/// then runs the new one's creation hooks. That happens at the start of a frame, when no game code is running.
class Scenes : public Service<Scenes> {
public:
    static void Register(const std::string& name, Template::Builder builder);

    /// Throws when there is no scene of that name.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    /// Builds the scene now and has it take over when the next frame starts.
    static void Load(std::string_view name);

    static const std::string& CurrentName();

    /// Moves `object` out of the scene, so that it lives until it is destroyed or the process ends.
    static void KeepAcrossScenes(Object& object);

private:
    friend class Runtime;

    void Advance();

    std::shared_ptr<SceneLoad> _load;
};

} // namespace Engine
