#pragma once

#include "data/user/UserData.h"
#include "framework/core/ResourcePath.h"
#include "home/settings/SettingDialog.h"
#include "support/ScreenTest.h"

namespace Tests {

/// The game at rest on Home, for a player who has finished the tutorial and has a save, so that saving writes it.
class SettingsTest : public ScreenTest {
protected:
    explicit SettingsTest(Desktop::DeviceFacts device = {}) : ScreenTest(std::move(device), "{}") {}

    static Vantor::UserSettingData& Settings() { return Vantor::UserData::Instance().Setting(); }

    /// The record as the save file holds it. The game goes on with that record.
    static Vantor::UserSettingData Saved() {
        Vantor::UserData::Reload();
        return Settings();
    }

    void OpenSettings() {
        Scene().PushCanvasTemplate<Vantor::SettingDialog>(Vantor::ResourcePath::UI::SETTING_DIALOG)->Initialize();
        Run("until SettingDialog");
    }

    /// The component of the first object of that name in the top screen.
    template <class T>
    static T& Find(std::string_view name) {
        Engine::Object* object = Stack().TopCanvas()->Object().FindByName(name);
        if (!object)
            throw std::invalid_argument(fmt::format("The top screen has no {}", name));
        return object->Get<T>();
    }
};

} // namespace Tests
