/*
 * Runs a guide canvas that closes on one press, and draws the spotlight around a target. The
 * canvas plays its opening and closing through one routine handle, so a new animation replaces the
 * running one. The spotlight works in two separate steps: focusing moves the image's rectangle
 * over a target, and the mesh pass builds twelve vertices around that rectangle from the image's
 * sprite. A follower repeats the first step for targets that move.
 */
#include "home/tutorial/TutorialGuide.h"

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/core/AnimationUtility.h"
#include "framework/core/PlayAnimator.h"
#include "framework/ui/input/SafeButton.h"

namespace Vantor {
namespace {

constexpr float EDGE_TEXELS = 2;

} // namespace

void TutorialGuide::OnCreate() {
    // The button is disabled before the guide leaves the stack, so a second press during the
    // closing animation does not remove it again.
    _button.OnClicked.Set({this, [this] {
                               _button.SetInteractable(false);
                               _button.OnClicked.Clear();
                               RemoveFromStack();
                           }});
}

void TutorialGuide::PlayOpenAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::OPEN, std::move(onFinished));
}

void TutorialGuide::PlayCloseAnimation(Engine::Callback<> onFinished) {
    Play(AnimationKey::UI::CLOSE, std::move(onFinished));
}

void TutorialGuide::Play(std::int32_t stateHash, Engine::Callback<> onFinished) {
    // A guide told to close while still opening drops the opening routine here, so that the two do
    // not drive the animator together.
    _animation.Stop();
    // Without an animator the callback runs before this method returns, so callers must be ready
    // for it at once.
    if (!_animator) {
        onFinished();
        return;
    }
    _animator->SetEnabled(true);
    _animation = StartRoutine(WaitUntilAnimationFinished(*_animator, stateHash, std::move(onFinished)));
}

TutorialFocus::TutorialFocus(const Options& options)
    : _left(options.left), _right(options.right), _top(options.top), _bottom(options.bottom),
      _targetPadding(options.targetPadding) {}

Engine::Image* TutorialFocus::Image() const {
    // Only a found image is kept: while there is none, each call searches again.
    if (!_image)
        _image = Object().Find<Engine::Image>();
    return _image;
}

void TutorialFocus::ModifyMesh(Engine::UiMesh& mesh) {
    Engine::Image* image = Image();
    if (image && image->Sprite())
        GenerateSlicedPolygon(mesh, *image->Sprite(), *image);
}

void TutorialFocus::GenerateSlicedPolygon(Engine::UiMesh& mesh, const Engine::Sprite& sprite,
                                          const Engine::Image& image) {
    using Engine::Vec3;
    const Engine::Rect& rect = image.RectTransform().LocalRect();
    const float w = rect.Size().x;
    const float h = rect.Size().y;
    // A sprite's pixel is a canvas unit and its picture fills its area, so its padding is none.
    const Engine::Vec4 padding{0};
    const Engine::Vec4& border = sprite.border;
    // The texels a little inside the sprite's edge, where the atlas's filtering has not mixed in the empty space
    // around it: the frame stretches them out to the screen's edges.
    const Engine::Vec2 inward = Engine::Vec2(EDGE_TEXELS) / sprite.texture->Picture().size.AsVec2() *
                                glm::sign(sprite.OuterUv().max - sprite.OuterUv().min);
    // Two texels of a 256-texel side are 2 / 256 = 0.0078 in UV. The sign turns the shift around
    // on an axis whose UVs run backwards, so it still points into the sprite.
    const Engine::Rect outer{sprite.OuterUv().min + inward, sprite.OuterUv().max - inward};
    const Engine::Rect inner = sprite.InnerUv();

    // Bottom to top, left before right: far corners 0 and 1, rectangle 2 and 3, hole 4 to 7,
    // rectangle 8 and 9, far corners 10 and 11. Positions are measured from the rectangle's lower
    // left corner: with w = 100 and _left = 5000, vertex 0 has x = 50 - 5000 = -4950.
    _vertexPos = {
        Vec3(w / 2 - _left, h / 2 - _bottom, 0),
        Vec3(w / 2 + _right, h / 2 - _bottom, 0),
        Vec3(padding.x, padding.y, 0),
        Vec3(w - padding.z, padding.y, 0),
        Vec3(border.x, border.y, 0),
        Vec3(w - border.z, border.y, 0),
        Vec3(border.x, h - border.w, 0),
        Vec3(w - border.z, h - border.w, 0),
        Vec3(padding.x, h - padding.w, 0),
        Vec3(w - padding.z, h - padding.w, 0),
        Vec3(w / 2 - _left, h / 2 + _top, 0),
        Vec3(w / 2 + _right, h / 2 + _top, 0),
    };
    // Moves the origin to the pivot. For a centred pivot and w = 100, rect.min.x is -50, so vertex
    // 0 ends at x = -5000, exactly _left from the centre.
    for (Vec3& position : _vertexPos)
        position += Vec3(rect.min, 0);

    const Vec3 outerLow(outer.min.x, outer.min.y, 0);
    const Vec3 outerRight(outer.max.x, outer.min.y, 0);
    const Vec3 outerLeft(outer.min.x, outer.max.y, 0);
    const Vec3 outerHigh(outer.max.x, outer.max.y, 0);
    // The far corners repeat the texels of the rectangle's corners.
    _vertexUV = {
        outerLow,
        outerRight,
        outerLow,
        outerRight,
        Vec3(inner.min.x, inner.min.y, 0),
        Vec3(inner.max.x, inner.min.y, 0),
        Vec3(inner.min.x, inner.max.y, 0),
        Vec3(inner.max.x, inner.max.y, 0),
        outerLeft,
        outerHigh,
        outerLeft,
        outerHigh,
    };

    // The indices below count from zero, so the mesh must be empty before the twelve vertices go
    // in.
    mesh.Clear();
    mesh.texture = sprite.texture.get();
    for (std::size_t index = 0; index < _vertexPos.size(); ++index)
        mesh.vertices.push_back({.position = Engine::Vec2(_vertexPos[index]),
                                 .uv = Engine::Vec2(_vertexUV[index]),
                                 .color = image.Color()});
    // These index the vertices in the order pushed above, so reordering _vertexPos means changing
    // this table and _vertexUV with it. The triangles all run clockwise with y pointing up.
    static constexpr std::uint32_t TRIANGLES[18][3] = {// The frame out to the far corners.
                                                       {0, 2, 1},
                                                       {1, 2, 3},
                                                       {1, 3, 11},
                                                       {11, 3, 9},
                                                       {10, 11, 8},
                                                       {8, 11, 9},
                                                       {10, 8, 2},
                                                       {2, 0, 10},
                                                       // The border, a trapezoid on each side.
                                                       {2, 4, 3},
                                                       {3, 4, 5},
                                                       {3, 5, 9},
                                                       {9, 5, 7},
                                                       {6, 8, 9},
                                                       {6, 9, 7},
                                                       {2, 8, 6},
                                                       {2, 6, 4},
                                                       // The hole.
                                                       {4, 7, 5},
                                                       {4, 6, 7}};
    for (const auto& triangle : TRIANGLES)
        mesh.AddTriangle(triangle[0], triangle[1], triangle[2]);
}

void TutorialFocus::FocusUI(const Engine::RectTransform& target) {
    FocusScreenRect(target.ScreenBounds());
}

void TutorialFocus::FocusScreenRect(const Engine::Rect& screenRect) {
    Engine::RectTransform& rect = Object().Get<Engine::RectTransform>();
    const Engine::Object* parent = Object().Parent();
    const auto* parentRect = parent ? parent->Find<Engine::RectTransform>() : nullptr;
    if (!parentRect)
        return;
    // Offsets are taken from the parent's lower left corner, where both anchors sit. With a parent
    // minimum of -540 and a target from -100 to 100 in x, low is 440, high 640 and centre 540; a
    // padding of 10 makes half 105, so the image spans 435 to 645, five units wider on each side.
    const Engine::Vec2 low = parentRect->ToLocal(screenRect.min) - parentRect->LocalRect().min;
    const Engine::Vec2 high = parentRect->ToLocal(screenRect.max) - parentRect->LocalRect().min;
    const Engine::Vec2 centre = (low + high) * 0.5f;
    const Engine::Vec2 half = (high - low + _targetPadding) * 0.5f;
    rect.Placement() = {
        .anchorMin = {0, 0}, .anchorMax = {0, 0}, .offsetMin = centre - half, .offsetMax = centre + half};
}

void TutorialFocusFollower::OnLateUpdate() {
    // While the finder gives nothing, the spotlight stays where it was last placed.
    if (const std::optional<Engine::Rect> target = _find())
        _focus.FocusScreenRect(*target);
}

} // namespace Vantor
