#include "content/Game.h"

#include "content/Sound.h"
#include "engine/core/Scenes.h"
#include "engine/render/Backdrop.h"
#include "framework/core/Layer.h"

namespace Vantor {
namespace {

using namespace Engine;

void BuildLauncherScene(Object& root) {
    root.Add<Backdrop>(Rgb(0x06304F));
}

} // namespace

void RegisterContent() {
    Layers::Define({LayerName::Default, LayerName::UI, LayerName::Unit, LayerName::Ground, LayerName::Feed,
                    LayerName::FeedFragment, LayerName::Mouth, LayerName::Obstacle, LayerName::Fish});
    RegisterSound();
    Scenes::Register("Launcher", BuildLauncherScene);
}

void StartGame() {
    RegisterContent();
    Scenes::Load("Launcher");
}

} // namespace Vantor
