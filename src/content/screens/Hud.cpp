#include "content/screens/Hud.h"

#include "ads/BannerArea.h"
#include "ads/VideoRewardButton.h"
#include "content/kit/Buttons.h"
#include "content/kit/Controls.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/input/ScreenFitters.h"
#include "framework/ui/text/LocalizedTextSetting.h"
#include "framework/ui/text/TextCountAnimator.h"
#include "home/hud/HomeView.h"

#include <algorithm>
#include <memory>

namespace Vantor {
namespace {

using namespace Engine;

/// Above the tank's touches and below every screen.
constexpr int HUD_SORTING_ORDER = Theme::SCREENS_SORTING_ORDER / 2;
/// Of the top bar and the footer, which keep to the reference screen's width on a wider one.
constexpr float WIDTH = Theme::REFERENCE_SCREEN.x;
constexpr float BAR_HEIGHT = 124;
constexpr float BUTTON = 148;
constexpr float CAPTION_HEIGHT = 52;
constexpr float CAPTION_WIDTH = 210;
/// A Japanese glyph fills its em where a Latin letter does not: at this size a caption in Japanese looks as large as
/// one in English, and the footer's end has room for its countdown, "02時間59分".
constexpr int CAPTION_JAPANESE = 34;
constexpr float FOOTER_HEIGHT = BUTTON + CAPTION_HEIGHT + 2 * Theme::SPACE_S;
constexpr float SHOW_SECONDS = 0.35f;
constexpr float HIDE_SECONDS = 0.25f;

/// How far the top bar and the footer have come into view, from 0 to 1. They slide in from their edges of the screen
/// and take no touches while they are out of it.
struct Presence {
    Object* top = nullptr;
    Object* footer = nullptr;
    float topShown = 0;
    float footerShown = 0;

    void Pose() const {
        PoseEdge(*top, topShown, BAR_HEIGHT + Theme::SPACE_M);
        PoseEdge(*footer, footerShown, -(FOOTER_HEIGHT + Theme::SPACE_M));
    }

    static void PoseEdge(Object& edge, float shown, float away) {
        edge.SetActive(shown > 0);
        edge.Get<CanvasGroup>().SetAlpha(shown);
        edge.Transform().SetLocalPosition({0, away * (1 - shown), 0});
    }
};

Animator& AddShowAndHide(Object& hud, Object& top, Object& footer) {
    auto presence = std::make_shared<Presence>(Presence{.top = &top, .footer = &footer});
    presence->Pose();
    // Each state goes on from where the one that it cut off had got to: it notes that as it starts.
    const auto state = [presence](bool withTop, float target) {
        return [presence, withTop, target, from = Vec2(0), last = 2.0f](float time) mutable {
            if (time < last)
                from = {presence->topShown, presence->footerShown};
            last = time;
            const float eased = target > 0 ? Ease::Out(time) : Ease::In(time);
            if (withTop)
                presence->topShown = std::lerp(from.x, target, eased);
            presence->footerShown = std::lerp(from.y, target, eased);
            presence->Pose();
        };
    };
    auto& animator = hud.Add<Animator>(std::vector<AnimationState>{
        {.name = "Close", .seconds = HIDE_SECONDS, .pose = state(true, 0)},
        {.name = "Open", .seconds = SHOW_SECONDS, .pose = state(true, 1)},
        {.name = "HideFooter", .seconds = HIDE_SECONDS, .pose = state(false, 0)},
        {.name = "ShowFooter", .seconds = SHOW_SECONDS, .pose = state(false, 1)},
    });
    animator.SetEnabled(false);
    return animator;
}

Object& AddPill(Object& parent, std::string name, const Placement& placement) {
    Image& pill = AddShape(parent, std::move(name), Color(1), Theme::RADIUS_FULL, placement);
    pill.Object().Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    AddRim(pill.Object(), Theme::RADIUS_FULL);
    return pill.Object();
}

TextCountAnimator& AddCounter(Object& parent, std::string name, const Color& color, float alignment,
                              const Placement& placement) {
    const TextWidget text =
        AddText(parent, std::move(name),
                {.size = Theme::TEXT_TITLE, .color = color, .alignment = {alignment, 0.5f}, .placement = placement});
    return text.text.Object().Add<TextCountAnimator>();
}

struct TopBar {
    Object& root;
    TextCountAnimator& point;
    ProgressBar& gauge;
    TextCountAnimator& fishSupply;
};

TopBar AddTopBar(Object& content) {
    constexpr float PILL_HEIGHT = BAR_HEIGHT - Theme::SPACE_S;
    constexpr float SYMBOL = PILL_HEIGHT - 2 * Theme::SPACE_S;
    Object& top = AddRect(content, "top", Placement::At({0.5f, 1}, {WIDTH, BAR_HEIGHT}, {0, -Theme::SPACE_S}));
    top.Add<CanvasGroup>();

    Object& points = AddPill(top, "points",
                             {.anchorMin = {0, 0.5f},
                              .anchorMax = {0.42f, 0.5f},
                              .offsetMin = {Theme::SPACE_M, -PILL_HEIGHT / 2},
                              .offsetMax = {0, PILL_HEIGHT / 2}});
    AddPicture(points, "coin", "pictures/coin", Placement::At({0, 0.5f}, Vec2(SYMBOL), {Theme::SPACE_S, 0}));
    TextCountAnimator& point =
        AddCounter(points, "point", Theme::GOLD, 0,
                   {.offsetMin = {Theme::SPACE_S + SYMBOL + Theme::SPACE_S, 0}, .offsetMax = {-Theme::SPACE_M, 0}});

    Object& fish = AddPill(top, "fish",
                           {.anchorMin = {0.45f, 0.5f},
                            .anchorMax = {1, 0.5f},
                            .offsetMin = {0, -PILL_HEIGHT / 2},
                            .offsetMax = {-Theme::SPACE_M, PILL_HEIGHT / 2}});
    AddPicture(fish, "fishIcon", "icons/fish", Placement::At({0, 0.5f}, Vec2(SYMBOL), {Theme::SPACE_S, 0}),
               Theme::AQUA);
    constexpr float PERCENT_WIDTH = 170;
    ProgressBar& gauge = AddGauge(fish, "fishSupplyProgressBar",
                                  {.anchorMin = {0, 0.5f},
                                   .anchorMax = {1, 0.5f},
                                   .offsetMin = {Theme::SPACE_S + SYMBOL + Theme::SPACE_S, -Theme::TRACK_HEIGHT / 2},
                                   .offsetMax = {-(PERCENT_WIDTH + Theme::SPACE_M), Theme::TRACK_HEIGHT / 2}});
    TextCountAnimator& fishSupply = AddCounter(
        fish, "fishSupply", Theme::TEXT, 1,
        {.anchorMin = {1, 0}, .offsetMin = {-(PERCENT_WIDTH + Theme::SPACE_M), 0}, .offsetMax = {-Theme::SPACE_M, 0}});
    return {top, point, gauge, fishSupply};
}

/// Keeps a one-line text `margin` units inside the sides of a panel, sliding it sideways no further than it must: a
/// long caption centred under the footer's first or last button would otherwise run over the footer's end.
class KeptInside final : public Component {
public:
    /// Before the canvases lay out, so that the text is drawn where it is placed.
    static constexpr int EXECUTION_ORDER = 9'000;

    /// Nothing between the text and the panel may be scaled: the slide is in the panel's units.
    KeptInside(Text& text, const RectTransform& panel, float margin) : _text(text), _panel(panel), _margin(margin) {}

private:
    void OnLateUpdate() override {
        const RectTransform& rect = _text.RectTransform();
        if (!rect.LocalRect().HasArea() || !_panel.LocalRect().HasArea())
            return;
        // In the panel's units, where the text would be without the slide, as of the last layout.
        const auto inPanel = [&](Vec2 point) { return _panel.ToLocal(rect.ToScreen(point)).x - _slide; };
        const float left = inPanel(_text.CaretAt(0).min);
        const float right = inPanel(_text.CaretAt(_text.CharacterCount()).max);
        const Rect& room = _panel.LocalRect();
        _slide = right > room.max.x - _margin  ? room.max.x - _margin - right
                 : left < room.min.x + _margin ? room.min.x + _margin - left
                                               : 0;
        _text.Transform().SetLocalPosition({_slide, 0, 0});
    }

    Text& _text;
    const RectTransform& _panel;
    float _margin;
    float _slide = 0;
};

/// A slot of the footer: a round button with its caption under it.
struct Slot {
    Object& root;
    SafeButton& button;
    Object& caption;
};

Slot AddSlot(Object& footer, const std::string& name, std::string_view icon, Look look) {
    Object& slot = AddRect(footer, name + "Slot");
    SafeButton& button = AddIconButton(slot, name, icon, Placement::At({0.5f, 1}, Vec2(BUTTON)), look);
    // Wider than the slot, so that a long word keeps its size: the words beside it are centred in theirs.
    Object& caption = AddRect(slot, name + "Caption", Placement::At({0.5f, 0}, {CAPTION_WIDTH, CAPTION_HEIGHT}));
    return {slot, button, caption};
}

/// A caption at the one size of them all in its language, kept off the ends of `footer`.
TextWidget AddCaption(Object& caption, std::string name, std::string_view key, const Color& color,
                      const RectTransform& footer) {
    const TextWidget text =
        AddText(caption, std::move(name), {.key = key, .size = Theme::TEXT_CAPTION, .color = color});
    Object& object = text.text.Object();
    object.Add<LocalizedTextSetting>(
        std::vector<LocalizedTextSetting::OverrideSetting>{{{LanguageType::Japanese}, CAPTION_JAPANESE}});
    object.Add<KeptInside>(text.text, footer, Theme::SPACE_XS);
    return text;
}

VideoRewardButton& AddVideoRewardSlot(Object& buttons, const RectTransform& footer) {
    const Slot slot = AddSlot(buttons, "videoRewardButton", "icons/video", Look::Points);
    Object& playable = AddRect(slot.caption, "playableRoot");
    AddCaption(playable, "videoCaption", "ui_hud_video", Theme::TEXT, footer);
    Object& waiting = AddRect(slot.caption, "remainTimeFrame");
    const TextWidget remain = AddCaption(waiting, "remainTime", "", Theme::TEXT_SOFT, footer);
    return slot.button.Object().Add<VideoRewardButton>(VideoRewardButton::Wiring{
        .remainTime = remain.label, .remainTimeFrame = waiting, .playableRoot = playable, .button = slot.button});
}

} // namespace

HomeView& AddHud(Object& scene) {
    Object& hud = scene.AddChild("hud");
    MakeRootCanvas(hud, HUD_SORTING_ORDER);
    Object& safeArea = AddRect(hud, "safeArea").Add<SafeArea>().Object();
    Object& content = AddRect(safeArea, "content");
    content.Add<BannerArea>(
        BannerArea::Wiring{.rect = content.Get<RectTransform>(), .canvasScaler = hud.Get<CanvasScaler>()});

    const TopBar top = AddTopBar(content);

    // A plate under the buttons keeps them and their captions legible over bright sand, and takes the touches
    // between them.
    const Placement footerPlacement =
        Placement::At({0.5f, 0}, {WIDTH - 2 * Theme::SPACE_S, FOOTER_HEIGHT}, {0, Theme::SPACE_S});
    Image& plate = AddShape(content, "footer", Color(1), Theme::RADIUS_PANEL, footerPlacement);
    plate.SetRaycastTarget(true);
    plate.Object().Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    AddRim(plate.Object(), Theme::RADIUS_PANEL);
    plate.Object().Add<CanvasGroup>();
    Object& footer = plate.Object();
    Object& buttons = AddRow(footer, "buttons", {}, Placement::Inset(Theme::SPACE_XS, Theme::SPACE_S));
    const RectTransform& footerRect = footer.Get<RectTransform>();
    auto add = [&](const std::string& name, std::string_view icon, std::string_view key) -> SafeButton& {
        const Slot slot = AddSlot(buttons, name, icon, Look::Secondary);
        AddCaption(slot.caption, name + "Caption", key, Theme::TEXT, footerRect);
        return slot.button;
    };
    SafeButton& config = add("configButton", "icons/settings", "ui_hud_settings");
    SafeButton& camera = add("cameraButton", "icons/camera", "ui_hud_camera");
    SafeButton& shark = add("sharkButton", "icons/shark", "ui_hud_sharks");
    SafeButton& feed = add("feedButton", "icons/fish", "ui_hud_feed");
    SafeButton& area = add("areaButton", "icons/map", "ui_hud_areas");
    VideoRewardButton& video = AddVideoRewardSlot(buttons, footerRect);

    Image& fader = AddShape(hud, "fader", Color(0, 0, 0, 0), 0);
    fader.Object().SetActive(false);

    return hud.Add<HomeView>(HomeView::Wiring{.animator = AddShowAndHide(hud, top.root, footer),
                                              .fader = fader,
                                              .configButton = config,
                                              .cameraButton = camera,
                                              .sharkButton = shark,
                                              .feedButton = feed,
                                              .fishSupplyProgressBar = top.gauge,
                                              .fishSupply = top.fishSupply,
                                              .point = top.point,
                                              .videoRewardButton = video,
                                              .areaButton = area});
}

} // namespace Vantor
