/*
 * Holds at most one pending load and moves it on by one stage per frame, first building the tree
 * and then handing it to the stage.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Errors.h"
#include "engine/core/Stage.h"

namespace Engine {
namespace {

std::string PathOf(std::string_view scene) {
    return std::string("Scenes/").append(scene);
}

} // namespace

void Scenes::Register(const std::string& name, Template::Builder builder) {
    Template::Register(PathOf(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    // The template is looked up first, so if that throws, a load already pending stays in place.
    auto load = std::make_shared<SceneLoad>(Template::Load(PathOf(name)));
    if (const auto replaced = std::exchange(Current()._load, load))
        replaced->_isDone = true;
    return load;
}

void Scenes::Load(std::string_view name) {
    const auto load = LoadAsync(name);
    load->_built = load->_template.Build();
}

const std::string& Scenes::CurrentName() {
    return Stage::SceneRoot().Name();
}

void Scenes::KeepAcrossScenes(Object& object) {
    object.SetParent(Stage::KeptRoot());
}

void Scenes::Advance() {
    if (!_load)
        return;
    if (!_load->_built) {
        Errors::Guard([this] { _load->_built = _load->_template.Build(); });
        // Still empty after the guard means the build failed, so the load is dropped and marked
        // done.
        if (!_load->_built)
            std::exchange(_load, nullptr)->_isDone = true;
    } else if (_load->_allowActivation) {
        // Cleared before the replacement, so a load requested while the scene is being replaced is
        // kept.
        const auto load = std::exchange(_load, nullptr);
        load->_isDone = true;
        Stage::Current().ReplaceScene(std::move(load->_built));
    }
}

} // namespace Engine
