#pragma once

#include "data/user/UserData.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "platform/TimeProvider.h"
#include "support/ScreenTest.h"

namespace Tests {

/// Home at rest for a player who has finished the tutorial, so that every save is written.
class ShopTest : public ScreenTest {
protected:
    ShopTest() { Vantor::UserData::Instance().Tutorial().UpdateFlag(Vantor::UserTutorialData::End); }

    /// Pushes the screen as Home does; the caller initialises it.
    template <class T>
    static T& Open(std::string_view path) {
        return static_cast<T&>(Stack().PushTemplate(Engine::Template::Load(path)));
    }

    static Engine::Object& Top() { return Stack().TopCanvas()->Object(); }
    static Vantor::UnixTime Now() { return Vantor::TimeProvider::UnixTimeNow(); }

    static void SetPoints(int points) {
        Vantor::UserCurrencyData& currency = Vantor::UserData::Instance().Currency();
        currency.ConsumePoint(currency.Point().Value());
        currency.AddPoint(points);
    }

    /// The player's data as the next start reads it from the disk. Only for the end of a test: the scene's records are
    /// gone.
    static Vantor::UserData& Saved() {
        Vantor::UserData::Reload();
        return Vantor::UserData::Instance();
    }

    /// A real touch on the middle of a control, wherever it is, and the time to react.
    void Press(const Engine::Component& control) {
        Play::Touch(player, control.Object().Get<Engine::RectTransform>().ScreenBounds().Center());
        Run("wait 0.3");
    }
};

} // namespace Tests
