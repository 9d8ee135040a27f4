#include "content/screens/HouseAds.h"

#include "content/kit/Buttons.h"
#include "content/kit/Motion.h"
#include "content/kit/Sheet.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/core/Timer.h"
#include "engine/services/AdNetwork.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/input/ScreenFitters.h"
#include "framework/ui/text/Label.h"

#include <fmt/format.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

/// Above every screen of the game, the loading view included.
constexpr int AD_SORTING_ORDER = 30'000;
constexpr int FACT_COUNT = 10;
constexpr double BANNER_REFRESH_SECONDS = 30;
/// Two lines of it fit the slimmest banner.
constexpr float BANNER_TEXT = 34;

/// Each ad shows the fact after the last one's.
int NextFact() {
    static int next = 0;
    return next++ % FACT_COUNT;
}

class HouseAdFace final : public AdFace {
public:
    enum class Kind { Banner, Interstitial, Video };

    struct Wiring {
        Kind kind;
        // Set directly: the face runs ahead of the labels, which are not yet there when it is created.
        Text& fact;
        SafeButton& card;
        /// Full-screen ads only.
        SafeButton* closeButton = nullptr;
        Text* countdown = nullptr;
        /// The banner's strip, as high as the network says.
        Image* strip = nullptr;
        CanvasScaler* scaler = nullptr;
    };

    explicit HouseAdFace(const Wiring& wiring) : _wiring(wiring) {}

    void ShowSecondsLeft(int seconds) override {
        if (!_wiring.countdown)
            return;
        const bool isVideo = _wiring.kind == Kind::Video;
        if (seconds > 0)
            _wiring.countdown->SetValue(Format(TextProvider::Find(isVideo ? "ad_reward_in" : "ad_close_in"), seconds));
        else
            _wiring.countdown->SetValue(isVideo ? TextProvider::Find("ad_reward_earned") : "");
    }

    void SetClosable(bool closable) override {
        if (_wiring.closeButton)
            _wiring.closeButton->Object().SetActive(closable);
        _isClosable = closable;
    }

    void SetBackgroundColor(const Color& color) override {
        if (_wiring.strip)
            _wiring.strip->SetColor(color);
    }

private:
    void OnCreate() override {
        ShowFact();
        _wiring.card.OnClicked.Set({this, [this] { OnAdClicked.Raise(); }});
        if (_wiring.closeButton)
            _wiring.closeButton->OnClicked.Set({this, [this] { OnCloseClicked.Raise(); }});
        if (_wiring.kind == Kind::Banner)
            Timer::Every(BANNER_REFRESH_SECONDS, TimeMode::Unscaled, {this, [this] {
                                                                          if (std::exchange(_hasShownFirst, true))
                                                                              ShowFact();
                                                                      }});
    }

    void OnUpdate() override {
        if (_wiring.kind == Kind::Banner) {
            FitStrip();
            return;
        }
        // A full-screen ad keeps the keyboard from the game, whose touches its water takes. The back key closes the
        // ad once it may be closed.
        Input::TakeKeystrokes();
        Input::TakeWheel();
        if (Input::TakeBack() && _isClosable)
            OnCloseClicked.Raise();
    }

    void ShowFact() { _wiring.fact.SetValue(TextProvider::Find(fmt::format("ad_fact_{}", NextFact()))); }

    void FitStrip() {
        const AdNetwork& network = AdNetwork::Current();
        const float pixels =
            network.AdaptiveBannerHeight(-1) * network.ScreenDensity() * DeviceOptimizer::ResolutionScale();
        _wiring.strip->Object().Get<RectTransform>().Placement() =
            Placement::Band(0, pixels / _wiring.scaler->ScaleFactor());
    }

    Wiring _wiring;
    bool _isClosable = false;
    bool _hasShownFirst = false;
};

/// The word "Ad" in a small gold tag, as every ad must carry.
void AddAdTag(Object& parent, const Placement& placement) {
    Image& tag = AddShape(parent, "adTag", Theme::GOLD, Theme::RADIUS_FULL, placement);
    AddText(tag.Object(), "adTagText",
            {.key = "ad_label",
             .size = Theme::TEXT_CAPTION,
             .color = Theme::INK,
             .placement = Placement::Inset(Theme::SPACE_XS, 0)});
}

/// Lends its rectangle the height that a rectangle further down asks for at the same width, so that a card is as high
/// as what it holds.
class HeightOfContent final : public Component, public ILayoutElement {
public:
    explicit HeightOfContent(const RectTransform& content) : _content(content) {}

    float PreferredHeight(float width) override { return _content.PreferredHeight(width); }

private:
    const RectTransform& _content;
};

/// The card with the fact, which is also the ad's link.
struct Card {
    SafeButton& button;
    Text& fact;
};

/// As wide as a panel and as high as the fact needs, which differs a good deal between facts and languages; its
/// middle is `shift` from the middle of `parent`.
Card AddCard(Object& parent, Vec2 shift) {
    Placement placement = Placement::At(CENTER, {Theme::PANEL_WIDTH, 0}, shift);
    placement.fitsHeight = true;
    ButtonWidget button = AddButton(parent, "adCard", {.look = Look::Secondary, .placement = placement});
    Image& panel = AddShape(button.face.Object(), "panel", Color(1), Theme::RADIUS_PANEL);
    panel.Object().Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    AddRim(panel.Object(), Theme::RADIUS_PANEL);
    Object& column = AddColumn(panel.Object(), "column", {.spacing = Theme::SPACE_M, .padding = Vec2(Theme::SPACE_L)});
    button.button.Object().Add<HeightOfContent>(column.Get<RectTransform>());
    AddAdTag(column, Placement::At({0, 0.5f}, {150, 64}));
    AddPicture(column, "picture", "icons/shark", Placement::Band(0.5f, Theme::PICTURE), Theme::AQUA);
    AddText(column, "heading", {.key = "ad_fact_heading", .size = Theme::TEXT_TITLE});
    const TextWidget fact = AddText(column, "fact", {.color = Theme::TEXT_SOFT, .fit = TextFit::EvenLines});
    AddText(column, "sponsor", {.key = "ad_sponsor", .size = Theme::TEXT_CAPTION, .color = Theme::TEXT_FAINT});
    return {button.button, fact.text};
}

void BuildFullScreen(Object& root, HouseAdFace::Kind kind) {
    MakeRootCanvas(root, AD_SORTING_ORDER);
    AddOpenWater(root); // Opaque, and it takes every touch that the ad's controls do not.
    Object& safeArea = AddRect(root, "safeArea").Add<SafeArea>().Object();

    if (kind == HouseAdFace::Kind::Video) {
        Image& shark = AddPicture(safeArea, "clip", "pictures/emblem", Placement::At(CENTER, {640, 320}, {0, 560}));
        AddMotion(shark.Object(), [](Transform& transform) {
            constexpr float PI = 3.14159265f;
            const float turn = Cycle(5) * 2 * PI;
            transform.SetLocalPosition({180 * std::sin(turn), 30 * std::sin(2 * turn), 0});
            transform.SetLocalRotation(glm::angleAxis(glm::radians(4 * std::cos(turn)), Vec3(0, 0, 1)));
        });
    }
    const Card card = AddCard(safeArea, {0, kind == HouseAdFace::Kind::Video ? -260 : 0});
    const TextWidget countdown = AddText(safeArea, "countdown",
                                         {.size = Theme::TEXT_CAPTION,
                                          .color = Theme::TEXT_SOFT,
                                          .placement = Placement::At({0.5f, 0}, {Theme::PANEL_WIDTH, 80}, {0, 90})});
    SafeButton& close = AddIconButton(safeArea, "closeButton", "icons/close",
                                      Placement::At({1, 1}, Vec2(Theme::TOUCH_TARGET), Vec2(-Theme::SPACE_M)));
    root.Add<HouseAdFace>(HouseAdFace::Wiring{
        .kind = kind, .fact = card.fact, .card = card.button, .closeButton = &close, .countdown = &countdown.text});
}

void BuildBanner(Object& root) {
    MakeRootCanvas(root, AD_SORTING_ORDER);
    Image& strip = AddShape(root, "strip", Color(0, 0, 0, 1), 0, Placement::Band(0, 0));
    strip.SetRaycastTarget(true);
    ButtonWidget card =
        AddButton(strip.Object(), "adCard",
                  {.look = Look::Secondary, .placement = Placement::Inset(Theme::SPACE_XS, Theme::SPACE_XS)});
    Image& panel = AddShape(card.face.Object(), "panel", Color(1), Theme::RADIUS_CARD);
    panel.Object().Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    constexpr float TAG_WIDTH = 110;
    AddAdTag(panel.Object(), Placement::At({0, 0.5f}, {TAG_WIDTH, 52}, {Theme::SPACE_M, 0}));
    const TextWidget fact = AddText(panel.Object(), "fact",
                                    {.size = BANNER_TEXT,
                                     .alignment = {0, 0.5f},
                                     .fit = TextFit::EvenLines,
                                     .placement = {.offsetMin = {Theme::SPACE_M + TAG_WIDTH + Theme::SPACE_S, 0},
                                                   .offsetMax = {-Theme::SPACE_M, 0}}});
    root.Add<HouseAdFace>(HouseAdFace::Wiring{.kind = HouseAdFace::Kind::Banner,
                                              .fact = fact.text,
                                              .card = card.button,
                                              .strip = &strip,
                                              .scaler = &root.Get<CanvasScaler>()});
}

} // namespace

void RegisterHouseAds() {
    Template::Register("HouseAds/Banner", BuildBanner);
    Template::Register("HouseAds/Interstitial",
                       [](Object& root) { BuildFullScreen(root, HouseAdFace::Kind::Interstitial); });
    Template::Register("HouseAds/RewardedVideo", [](Object& root) { BuildFullScreen(root, HouseAdFace::Kind::Video); });
}

} // namespace Vantor
