#include "content/screens/TutorialScreens.h"

#include "content/kit/KitAssets.h"
#include "content/kit/Motion.h"
#include "content/kit/Sheet.h"
#include "content/screens/ShopIcons.h"
#include "content/screens/ShopScreens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/core/Stage.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/services/Device.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/EmptyGraphics.h"
#include "framework/ui/input/ScreenFitters.h"
#include "home/tutorial/TutorialDialog.h"
#include "home/tutorial/TutorialGuide.h"
#include "home/tutorial/TutorialShops.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

/// Below the HUD's top bar, which stays in view under a message: its points and fish gauge are what some messages
/// speak of.
constexpr float MESSAGE_TOP = 124 + 2 * Theme::SPACE_S;
/// Room for three lines of body text, so that the box keeps its size from one sentence to the next.
constexpr float MESSAGE_HEIGHT = 3 * 1.08f * Theme::TEXT_BODY * 1.25f + 2 * Theme::SPACE_M;
constexpr float INDICATOR = 56;
/// The radius of the ring round the spotlight: round, and still outside the corners of the hole.
constexpr float SPOTLIGHT_CORNER = 28;

void BuildTutorialDialog(Object& root) {
    MakeScreen(root);
    // Nothing dims the tank: the player looks through the message at what it speaks of.
    Object& background = AddRect(root, "blocker");
    background.Add<EmptyGraphics>();
    auto& blocker = background.Add<InputBlocker>();

    Object& safeArea = AddRect(root, "safeArea").Add<SafeArea>().Object();
    Image& panel = AddShape(safeArea, "panel", Color(1), Theme::RADIUS_CARD * 1.5f,
                            {.anchorMin = {0.5f, 1},
                             .anchorMax = {0.5f, 1},
                             .offsetMin = {-Theme::PANEL_WIDTH / 2, -(MESSAGE_TOP + MESSAGE_HEIGHT)},
                             .offsetMax = {Theme::PANEL_WIDTH / 2, -MESSAGE_TOP}});
    // Solid, unlike a sheet's panel: a tutorial screen under it may reach up behind it.
    const auto solid = [](Color color) {
        color.a = 1;
        return color;
    };
    panel.Object().Add<Gradient>(solid(Theme::PANEL_TOP), solid(Theme::PANEL_BOTTOM));
    AddRim(panel.Object(), Theme::RADIUS_CARD * 1.5f);
    const TextWidget text = AddText(panel.Object(), "text",
                                    {.color = Theme::TEXT,
                                     .alignment = {0, 1},
                                     .fit = TextFit::EvenLines,
                                     .placement = {.offsetMin = {Theme::SPACE_L, Theme::SPACE_M},
                                                   .offsetMax = {-Theme::SPACE_L, -Theme::SPACE_M}}});

    Image& indicator =
        AddPicture(panel.Object(), "finishedIndicator", "icons/next",
                   Placement::At({1, 0}, Vec2(INDICATOR), {-Theme::SPACE_S, Theme::SPACE_XS}), Theme::AQUA);
    indicator.Transform().SetLocalRotation(glm::angleAxis(glm::radians(-90.0f), Vec3(0, 0, 1)));
    AddMotion(indicator.Object(), [](Engine::Transform& transform) {
        const float bob = std::sin(Cycle(0.9) * 6.2831853f);
        transform.SetLocalPosition({0, 6 * bob, 0});
    });

    // The whole screen takes the tap that moves the message on.
    Object& frame = AddRect(root, "inputFrame");
    frame.Add<EmptyGraphics>();
    auto& inputFrame = frame.Add<InputBlocker>();

    Animator& animator = AddFade(
        root, {.showSeconds = Theme::OPEN_SECONDS, .hideSeconds = Theme::CLOSE_SECONDS, .popsUp = &panel.Transform()});
    auto& view = root.Add<TutorialView>(
        WindowViewWithSound::Wiring{{.animator = &animator, .inputBlocker = &blocker}, KitAssets::DialogSounds()},
        TutorialView::Wiring{.text = text.text, .inputFrame = inputFrame, .finishedIndicator = indicator.Object()});
    root.Add<TutorialPresenter>(
        TutorialPresenter::Wiring{.view = view, .seText = Resources::Load<AudioClip>("Audio/SE/UI/text")});
    root.Add<TutorialDialog>();
}

/// Around the head of the first megalodon, the one that the camera closes in on.
std::optional<Rect> FindMegalodon() {
    if (!GameService::Instance())
        return std::nullopt;
    for (const Ref<SharkView>& shark : GameService::SharkManager().Sharks()) {
        if (!shark || shark->SharkType() != SharkType::Megalodon)
            continue;
        const Vec3 head =
            GameService::CameraController().WorldCamera().WorldToScreenPoint(shark->LookTarget().Position());
        if (!(head.z > 0))
            return std::nullopt;
        const Vec2 screen = Device::Current().Resolution().AsVec2();
        const Vec2 half = Vec2(0.3f, 0.2f) * screen.x;
        return Rect{Vec2(head) - half, Vec2(head) + half};
    }
    return std::nullopt;
}

/// The screen rectangle of an object of that name in the scene, outside the screens.
TutorialFocusFollower::Finder FindNamed(std::string name) {
    return [name = std::move(name)]() -> std::optional<Rect> {
        const Object* found = Stage::SceneRoot().FindByName(name);
        const auto* rect = found ? found->Find<RectTransform>() : nullptr;
        if (!rect || !rect->IsActive())
            return std::nullopt;
        return rect->ScreenBounds();
    };
}

void BuildTutorialGuide(Object& root, TutorialFocusFollower::Finder find) {
    MakeScreen(root);
    // Only the lit spot takes a touch.
    Object& blocker = AddRect(root, "blocker");
    blocker.Add<EmptyGraphics>();

    const Color dim = Rgb(0x00122E, 0.62f);
    Object& spot = AddRect(root, "spotlight", Placement::At({0.5f, 0.5f}, Vec2(240)));
    spot.Add<Image>(Image::Options{.sprite = KitAssets::Sprite("shapes/spotlight"), .color = dim});
    auto& focus = spot.Add<TutorialFocus>(TutorialFocus::Options{.targetPadding = Vec2(Theme::SPACE_M)});
    spot.Add<TutorialFocusFollower>(focus, std::move(find));
    // The frame's hole is square: this rounds its corners to the ring's.
    const auto corners = KitAssets::Sprite("shapes/corners");
    AddRect(spot, "corners", {.floats = true})
        .Add<Image>(
            Image::Options{.sprite = corners, .color = dim, .borderScale = SPOTLIGHT_CORNER / corners->border.x});

    // A ring that swells out of the spot, over and over, and an arrow that bobs above it.
    Image& ring = AddShape(spot, "ring", Color(0), SPOTLIGHT_CORNER, {.floats = true});
    ring.SetSprite(KitAssets::Sprite("shapes/rim"));
    AddMotion(ring.Object(), [&ring](Engine::Transform& transform) {
        const float t = Cycle(1.4);
        transform.SetLocalScale(Vec3(1 + 0.12f * t, 1 + 0.12f * t, 1));
        ring.SetColor(Theme::AQUA * Vec4(1, 1, 1, 1 - t));
    });
    Image& arrow = AddPicture(spot, "arrow", "icons/point_down",
                              {.anchorMin = {0.5f, 1},
                               .anchorMax = {0.5f, 1},
                               .offsetMin = {-Theme::ICON * 0.75f, Theme::SPACE_S},
                               .offsetMax = {Theme::ICON * 0.75f, Theme::SPACE_S + Theme::ICON * 1.5f},
                               .floats = true},
                              Theme::AQUA);
    AddMotion(arrow.Object(), [](Engine::Transform& transform) {
        const float bob = std::abs(std::sin(Cycle(1.1) * 3.1415927f));
        transform.SetLocalPosition({0, 18 * bob, 0});
    });

    // The button that the spot lights: it draws nothing, for what it lights is the thing to press.
    Object& buttonObject = AddRect(spot, "button", {.floats = true});
    buttonObject.Add<EmptyGraphics>();
    buttonObject.Add<Button>();
    buttonObject.Add<ButtonSound>(KitAssets::ButtonSounds());
    auto& button = buttonObject.Add<SafeButton>();

    Animator& animator = AddFade(root, {.showSeconds = Theme::OPEN_SECONDS, .hideSeconds = Theme::CLOSE_SECONDS});
    root.Add<TutorialGuide>(TutorialGuide::Wiring{.button = button, .animator = &animator});
}

void BuildTutorialSharkShop(Object& root) {
    const SharkShopParts shop = AddSharkShopView(root);
    // The hint waits for the message over the shop to go, in room of its own: the panel keeps its size and place,
    // with its title behind the message rather than half out from under it.
    Object& hintRoom = AddRect(shop.body, "hintRoom", Placement::Band(0.5f, Theme::TEXT_BODY * 2.4f));
    const TextWidget hint = AddText(hintRoom, "tutorialRoot",
                                    {.key = "tutorial_shop_hint", .color = Theme::GOLD, .fit = TextFit::EvenLines});
    root.Add<TutorialSharkShopPresenter>(TutorialSharkShopPresenter::Wiring{.view = shop.view,
                                                                            .scrollAdapter = shop.scrollAdapter,
                                                                            .atlas = ShopIcons::SharkIcons(),
                                                                            .tutorialRoot = hint.text.Object()});
    root.Add<TutorialSharkShopDialog>();
}

void BuildTutorialFeedShop(Object& root) {
    FeedShopView& view = AddFeedShopView(root);
    root.Add<TutorialFeedShopPresenter>(TutorialFeedShopPresenter::Wiring{.view = view});
    root.Add<TutorialFeedShopDialog>();
}

} // namespace

void RegisterTutorialScreens() {
    Template::Register(ResourcePath::UI::TUTORIAL_SHARK_SHOP, BuildTutorialSharkShop);
    Template::Register(ResourcePath::UI::TUTORIAL_FEED_SHOP, BuildTutorialFeedShop);
    Template::Register(ResourcePath::UI::TUTORIAL_DIALOG, BuildTutorialDialog);
    const auto guide = [](int flag, int id) {
        return fmt::format("{}{}_{}", ResourcePath::UI::TUTORIAL_GUIDE_PREFIX, flag, id);
    };
    Template::Register(guide(1, 0), [](Object& root) { BuildTutorialGuide(root, FindMegalodon); });
    Template::Register(guide(2, 0), [](Object& root) { BuildTutorialGuide(root, FindNamed("sharkButtonSlot")); });
    Template::Register(guide(4, 0), [](Object& root) { BuildTutorialGuide(root, FindNamed("feedButtonSlot")); });
}

} // namespace Vantor
