#pragma once

#include "engine/ui/Image.h"

#include <optional>
#include <vector>

namespace Vantor {

/// A filled image whose picture depends on how full it is.
class ProgressBar final : public Engine::Component {
public:
    /// The picture for the fills in [start, end). The last match counts, and with none the picture stays.
    struct ProgressImage {
        std::shared_ptr<const Engine::Sprite> sprite;
        float start = 0;
        float end = 0;
    };

    struct Wiring {
        Engine::Image& progressBar;
        std::vector<ProgressImage> images;
        float animationDuration = 1;
    };

    explicit ProgressBar(Wiring wiring);

    /// While the component is not active, nothing can slide: the value is then shown at once, and a slide that its
    /// deactivation cuts off ends on its value.
    void UpdateProgress(int percentage, bool withAnimation);
    void UpdateFillAmount(float fill);

private:
    void OnDisable() override;
    Engine::Routine ProgressRoutine(float target);

    Engine::Image& _progressBar;
    std::vector<ProgressImage> _images;
    float _animationDuration;
    Engine::Handle _animationRoutine;
    /// The fill that the slide under way is going to.
    std::optional<float> _slidingTo;
};

} // namespace Vantor
