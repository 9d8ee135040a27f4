#pragma once

#include "engine/core/Component.h"
#include "home/sharkshop/SharkIconCache.h"

#include <memory>

namespace Vantor::ShopIcons {

/// A sprite "shark_icon_{type}" for each species: its model cut out of the water and cropped to it. Each is drawn
/// by a `SharkIconPainter` a frame at a time, those asked for first, and kept for the run.
std::shared_ptr<SharkIconAtlas> SharkIcons();

/// Draws at most one icon a frame on the main thread, and only one whose model is made, so that no frame waits for a
/// model's thread. With `drawsAhead` it starts on the models of every species still without an icon as it starts,
/// and once those asked for are drawn it draws the others, a few frames apart, so that a picture is there before
/// anyone asks for it.
class SharkIconPainter final : public Engine::Component {
public:
    struct Options {
        bool drawsAhead = false;
    };

    explicit SharkIconPainter(Options options) : _options(options) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    Options _options;
    int _framesToNextAhead = 0;
};

/// On Home: once it has been at rest a while, makes the model of each species in turn on a thread of its own and
/// draws its icon, while no screen is open, so that the shark shop opens with them drawn. A model that no shark of
/// the tank uses is let go of once its icon is drawn.
class SharkIconWarmUp final : public Engine::Component {
private:
    void OnUpdate() override;

    /// Unscaled seconds at rest so far.
    float _restSeconds = 0;
    int _framesToNextIcon = 0;
};

} // namespace Vantor::ShopIcons
