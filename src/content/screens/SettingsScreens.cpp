/*
 * Builds the settings window from small row and column helpers, and registers it together with the
 * dialogs that belong to it. The builder makes the controls in three blocks, volumes, toggles and
 * links, then wires them all into one view, which the presenter is given in turn. MakeOpaque
 * stands apart from that path: it has external linkage, so the builders of other dialogs can call
 * it on a sheet they have just made.
 */
#include "content/screens/SettingsScreens.h"

#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/SettingDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

// Both volume rows give their caption this same width, so the two sliders start at the same place
// however long the words are.
constexpr float CAPTION_WIDTH = 300;

/// An icon, what the slider sets, and the slider.
Slider& AddVolume(Object& parent, std::string name, std::string_view icon, std::string_view captionKey) {
    // The row's name is a copy with a suffix, so "seSlider" gives "seSliderRow", and the slider
    // takes the plain name. The move has to wait for the last line, because the name is still read
    // here.
    Object& row = AddRow(parent, name + "Row", {.spacing = Theme::SPACE_S});
    AddPicture(row, "icon", icon, Placement::At(CENTER, Vec2(Theme::ICON)), Theme::TEXT_SOFT);
    AddText(row, "caption",
            {.key = captionKey,
             .color = Theme::TEXT_SOFT,
             .alignment = {0, 0.5f},
             .placement = Placement::At({0, 0.5f}, {CAPTION_WIDTH, Theme::TOUCH_TARGET})});
    return AddSlider(row, std::move(name));
}

// Stacks its children, where AddPair sets them side by side. Both use the same spacing, so the
// gaps within a block match in the two directions.
Object& AddGroup(Object& body, std::string name) {
    return AddColumn(body, std::move(name), {.spacing = Theme::SPACE_S});
}

Object& AddPair(Object& group, std::string name) {
    return AddRow(group, std::move(name), {.spacing = Theme::SPACE_S});
}

void BuildSettingDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_setting_title"});

    Object& volumes = AddGroup(sheet.Body(), "volumes");
    Slider& se = AddVolume(volumes, "seSlider", "icons/sound", "ui_setting_se");
    Slider& bgm = AddVolume(volumes, "bgmSlider", "icons/music", "ui_setting_bgm");

    // Side by side, with no room for icons: their captions say what they switch.
    Object& toggles = AddPair(sheet.Body(), "toggles");
    // Neither toggle gets a text key. Their captions go to the view as changeBgmButtonText and
    // sharkBiteButtonText, so the words are left to be set at run time.
    const ButtonWidget changeBgm = AddButton(toggles, "changeBgmButton", {});
    const ButtonWidget sharkBite = AddButton(toggles, "sharkBiteButton", {});

    Object& links = AddGroup(sheet.Body(), "links");
    Object& firstPair = AddPair(links, "firstPair");
    const ButtonWidget language =
        AddButton(firstPair, "languageButton", {.textKey = "ui_setting_language", .icon = "icons/language"});
    const ButtonWidget quality =
        AddButton(firstPair, "qualityButton", {.textKey = "ui_setting_quality", .icon = "icons/quality"});
    Object& secondPair = AddPair(links, "secondPair");
    const ButtonWidget support =
        AddButton(secondPair, "customerSupportButton", {.textKey = "ui_setting_support", .icon = "icons/mail"});
    const ButtonWidget license =
        AddButton(secondPair, "licenseButton", {.textKey = "ui_setting_license", .icon = "icons/licence"});
    // Added to the links column itself and not to a pair, so it has a line of its own below the
    // two rows.
    const ButtonWidget moreApps =
        AddButton(links, "moreAppsButton", {.textKey = "ui_setting_more_apps", .icon = "icons/store"});

    auto& view =
        root.Add<SettingView>(sheet.WindowWithSound(), SettingView::Wiring{.seSlider = se,
                                                                           .bgmSlider = bgm,
                                                                           .closeButton = sheet.Close(),
                                                                           .licenseButton = license,
                                                                           .languageButton = language,
                                                                           .qualityButton = quality,
                                                                           .customerSupportButton = support,
                                                                           .moreAppsButton = moreApps,
                                                                           .changeBgmButton = changeBgm,
                                                                           .sharkBiteButton = sharkBite,
                                                                           .changeBgmButtonText = changeBgm.caption,
                                                                           .sharkBiteButtonText = sharkBite.caption});
    // The presenter is wired to the view alone, so a new control has to go through SettingView's
    // wiring to reach it.
    root.Add<SettingPresenter>(SettingPresenter::Wiring{.view = view});
    root.Add<SettingDialog>();
}

} // namespace

void MakeOpaque(const Sheet& sheet) {
    // Vec3 drops the alpha of the theme's colours and the 1 replaces it, so the panel keeps its
    // shades and loses only its transparency. The body must already carry a Gradient: it is
    // fetched here, not added.
    sheet.Body().Get<Gradient>().SetColors(Color(Vec3(Theme::PANEL_TOP), 1), Color(Vec3(Theme::PANEL_BOTTOM), 1));
}

void RegisterSettingsScreens() {
    Template::Register(ResourcePath::UI::SETTING_DIALOG, BuildSettingDialog);
    RegisterQualityScreen();
    RegisterLanguageScreens();
    RegisterSupportScreen();
    RegisterLicenceScreen();
    RegisterPictureScreen();
}

} // namespace Vantor
