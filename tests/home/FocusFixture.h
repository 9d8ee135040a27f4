#pragma once

#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "framework/core/ResourcePath.h"
#include "home/focus/SharkFocusDialog.h"
#include "home/focus/SharkFocusScreenInput.h"
#include "platform/TimeProvider.h"
#include "support/ScreenTest.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>

namespace Tests {

/// Home with a tank of the given sharks, and the close-up opened on one of them as a tap on it would.
class FocusTest : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    /// Sharks 20 days old, named A, B, C and so on, and the tutorial over.
    void Stock(std::initializer_list<Vantor::SharkType> species) {
        Vantor::UserData& data = Vantor::UserData::Instance();
        data.Tutorial().UpdateFlag(Vantor::UserTutorialData::End);
        Vantor::UserAreaData& area = *data.GetCurrentArea();
        area.RemoveAllSharks();
        char name = 'A';
        for (const Vantor::SharkType type : species)
            area.AddShark(*Vantor::MasterData::SharkMaster().Find(type),
                          Vantor::TimeProvider::UnixTimeNow() - 20 * 86'400, std::string(1, name++));
        Run("area 0\nuntil Home");
    }

    static Vantor::SharkView& Shark(int index) {
        return *Vantor::GameService::SharkManager().Sharks().at(static_cast<std::size_t>(index));
    }

    Vantor::SharkFocusDialog& OpenFocus(int index) {
        auto& dialog = static_cast<Vantor::SharkFocusDialog&>(
            Stack().PushTemplate(Engine::Template::Load(Vantor::ResourcePath::UI::SHARK_FOCUS_DIALOG)));
        dialog.Initialize(Shark(index));
        Run("until SharkFocusDialog");
        return dialog;
    }

    static Vantor::SharkFocusScreenInput& Input(const Vantor::SharkFocusDialog& dialog) {
        return *dialog.Object().FindAll<Vantor::SharkFocusScreenInput>().front();
    }
};

} // namespace Tests
