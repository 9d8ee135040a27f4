/*
 * Lists the languages on offer and switches the game to the one confirmed. OnCreate hands the
 * order from OfferedLanguages to the buttons; a click travels from the SafeButton through
 * LanguageSelectButton to OpenConfirm, and the OK of its question leads to ChangeLanguage. Nothing
 * is changed before that OK. The texts come from TextProvider under keys that end in the
 * language's code.
 */
#include "home/settings/LanguageSelectDialog.h"

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/scene/SceneTransition.h"
#include "framework/ui/text/Label.h"
#include "platform/FontSettingCache.h"

#include <algorithm>
#include <fmt/core.h>
#include <set>

namespace Vantor {
namespace {

std::string KeyOf(std::string_view prefix, LanguageType language) {
    return fmt::format("{}{}", prefix, Language::ToLanguageCode(language));
}

} // namespace

void LanguageSelectButton::Initialize(LanguageType language, bool) {
    _language = language;
    _buttonText.SetText(TextProvider::Find(KeyOf("ui_language_select_button_", language)));
    _button.OnClicked.Set({this, [this] { OnClicked.Raise(_language); }});
}

std::vector<LanguageType> LanguageSelectDialog::OfferedLanguages() {
    // Sorted and free of duplicates: languages with the same code share one entry, and those left
    // at the end come out in the order of their codes.
    std::set<std::string_view> codes;
    for (const LanguageType language : LanguageProvider::SupportedLanguages())
        codes.insert(Language::ToLanguageCode(language));

    std::vector<LanguageType> offered;
    // The ones that the game has no texts for would read as English under their own name.
    const auto offerFirst = [&](LanguageType language) {
        // Erasing tells whether the code was still there, so a device language equal to the
        // current one is not added twice. From de, en, fr and ja, with ja current and en on the
        // device, the order is ja, en, de, fr.
        if (codes.erase(Language::ToLanguageCode(language)) > 0)
            offered.push_back(language);
    };
    const LanguageType current = UserData::Instance().Setting().Language();
    offerFirst(current);
    offerFirst(Language::FromSystemLanguage(current));
    for (const std::string_view code : codes)
        offered.push_back(Language::ToLanguageType(code));
    return offered;
}

void LanguageSelectDialog::OnCreate() {
    DialogBoxBase::OnCreate();
    const std::vector<LanguageType> offered = OfferedLanguages();
    // Runs over the buttons, not the languages: with twelve buttons and ten languages the last two
    // are hidden and not wired.
    for (std::size_t index = 0; index < _wiring.buttons.size(); ++index) {
        LanguageSelectButton& button = *_wiring.buttons[index];
        const bool isOffered = index < offered.size();
        button.Object().SetActive(isOffered);
        if (!isOffered)
            continue;
        button.Initialize(offered[index], index == 0);
        button.OnClicked.Set({this, &LanguageSelectDialog::OpenConfirm});
    }
    _wiring.closeButton.OnClicked.Set({this, &LanguageSelectDialog::OnReceiveBackKeyEvent});
    _wiring.blocker.OnClicked.Set({this, &LanguageSelectDialog::OnReceiveBackKeyEvent});
}

// The question is put in the language asked for, from the current table, so that whoever wants it can read it.
void LanguageSelectDialog::OpenConfirm(LanguageType language) {
    const std::string body = TextProvider::Find(KeyOf("ui_language_select_body_", language));
    // For the language already in use there is nothing to switch, so the box has just an OK
    // without an action.
    if (language == LanguageProvider::CurrentLanguage()) {
        CanvasHelper::OpenMessageBoxOk(CanvasStack(), body, {});
        return;
    }
    Vantor::CanvasStack* stack = CanvasStack();
    if (!stack)
        return;
    // Built here and not by one of CanvasHelper's message box calls, since the OK and cancel texts
    // have to be in the chosen language too.
    auto& confirm = Engine::Template::Load(ResourcePath::UI::LANGUAGE_SELECT_CONFIRM_DIALOG)
                        .Instantiate(stack->RootTransform().Object())
                        .Get<MessageBox>();
    confirm.SetTitle("");
    confirm.SetBody(body);
    confirm.SetOkText(TextProvider::Find(KeyOf("ui_language_select_ok_", language)));
    confirm.SetCancelText(TextProvider::Find(KeyOf("ui_language_select_cancel_", language)));
    confirm.OnOk = {this, [this, language] { ChangeLanguage(language); }};
    CanvasHelper::PushCanvas(stack, confirm);
}

void LanguageSelectDialog::ChangeLanguage(LanguageType language) {
    UserData& data = UserData::Instance();
    data.Setting().SetLanguage(language);
    // Before the reload, so that the choice survives a quit during it.
    data.Save(false);
    // Master data and font settings are renewed before the transition, so that Home does not start
    // on those of the old language.
    MasterData::Reset();
    FontSettingCache::Reload(language);
    if (SceneTransition* transition = SceneTransition::Instance())
        transition->TransitionScene("Home", {});
}

} // namespace Vantor
