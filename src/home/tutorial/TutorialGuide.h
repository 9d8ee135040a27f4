#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/stack/StackableCanvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class Animator;
class Image;
struct Sprite;
} // namespace Engine

namespace Vantor {

class SafeButton;

/// A canvas that lights up one spot of the screen and carries the one button to press there. It takes one press,
/// then leaves the stack.
class TutorialGuide final : public StackableCanvas {
public:
    struct Wiring {
        StackableCanvas::Wiring canvas;
        SafeButton& button;
        /// Has the states of `AnimationKey::UI`; without one, the guide comes and goes at once.
        Engine::Animator* animator = nullptr;
    };

    explicit TutorialGuide(const Wiring& wiring)
        : StackableCanvas(wiring.canvas), _button(wiring.button), _animator(wiring.animator) {}

    SafeButton& Button() const { return _button; }
    bool IsAnimating() const { return _animation.IsRunning(); }

    /// The player is to press the button, and nothing else.
    void OnReceiveBackKeyEvent() override {}

    void PlayOpenAnimation(Engine::Callback<> onFinished) override;
    void PlayCloseAnimation(Engine::Callback<> onFinished) override;

private:
    void OnCreate() override;
    void Play(std::int32_t stateHash, Engine::Callback<> onFinished);

    SafeButton& _button;
    Engine::Animator* _animator;
    Engine::Handle _animation;
};

/// Turns the sliced sprite of the image beside it into a spotlight: a frame that covers everything around the image's
/// rectangle, reaching far beyond the screen's edges, with the sprite's centre as the hole.
class TutorialFocus final : public Engine::MeshEffect {
public:
    struct Options {
        /// How far the frame's outer edges lie from the rectangle's centre, in the image's local units: beyond the
        /// edges of the tallest and widest screens from a hole at any of their edges.
        float left = 5000;
        float right = 5000;
        float top = 5000;
        float bottom = 5000;
        /// Added to a target's size by `FocusUI`, in canvas units.
        Engine::Vec2 targetPadding{10, 10};
    };

    TutorialFocus() : TutorialFocus(Options{}) {}
    explicit TutorialFocus(const Options& options);

    /// Null when there is none beside it.
    Engine::Image* Image() const;

    void ModifyMesh(Engine::UiMesh& mesh) override;
    void GenerateSlicedPolygon(Engine::UiMesh& mesh, const Engine::Sprite& sprite, const Engine::Image& image);

    /// Places the image over `target`, larger by the padding.
    void FocusUI(const Engine::RectTransform& target);
    /// The same for a rectangle in screen pixels.
    void FocusScreenRect(const Engine::Rect& screenRect);

private:
    float _left;
    float _right;
    float _top;
    float _bottom;
    Engine::Vec2 _targetPadding;
    mutable Engine::Image* _image = nullptr;
    std::array<Engine::Vec3, 12> _vertexPos{};
    std::array<Engine::Vec3, 12> _vertexUV{};
};

/// Keeps the spotlight beside it on a target that may move, such as a button that slides in or a shark seen by a
/// moving camera. `find` gives the target's rectangle in screen pixels, or nothing while there is none to be seen.
class TutorialFocusFollower final : public Engine::Component {
public:
    /// Before the canvases lay out, so that the spotlight is drawn where it is placed.
    static constexpr int EXECUTION_ORDER = 9'000;

    using Finder = std::function<std::optional<Engine::Rect>()>;

    TutorialFocusFollower(TutorialFocus& focus, Finder find) : _focus(focus), _find(std::move(find)) {}

private:
    void OnLateUpdate() override;

    TutorialFocus& _focus;
    Finder _find;
};

} // namespace Vantor
