/*
 * Opens the name dialog of a stocked blue shark and drives it with scripted taps and typing. One
 * test reads the focused text field to see what typing leaves in it; another reads the shark's
 * stored name after each way out of the dialog. SetUp leaves the dialog open, so a test can type
 * at once.
 */
#include "engine/ui/controls/TextField.h"
#include "home/FocusFixture.h"
#include "home/focus/NameInputDialog.h"

namespace Vantor {
namespace {

using enum SharkType;

class NameInput : public Tests::FocusTest {
protected:
    void SetUp() override {
        Stock({BlueShark});
        OpenFocus(0);
        Run("tap nameButton\nuntil NameInputDialog");
    }

    static std::string Field() { return Engine::TextField::Focused()->Value(); }
    static const std::string& Name() { return Shark(0).SharkData()->Name(); }
};

TEST_F(NameInput, TakesEachCharacterWholeOrNotAtAllUpToTwentyFourUnits) {
    EXPECT_EQ(Field(), "A") << "it opens on the old name, ready for typing";
    // Each of these is typed into an empty field. A shark is two units: the one at 23 would make 25.
    struct Typing {
        std::string typed;
        std::string kept;
    };
    for (const auto& [typed, kept] : {
             // Katakana count one unit each, so 24 of 26 stay. With 23 letters in the field the
             // shark is skipped, yet the b after it still fits as the 24th.
             Typing{"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx"},
             {"aaaaaaaaaaaaaaaaaaaaaaa\U0001F988b", "aaaaaaaaaaaaaaaaaaaaaaab"},
             {"aaaaaaaaaaaaaaaaaaaaaa\U0001F988b", "aaaaaaaaaaaaaaaaaaaaaa\U0001F988"},
             {"サメサメサメサメサメサメサメサメサメサメサメサメサメ",
              "サメサメサメサメサメサメサメサメサメサメサメサメ"},
         }) {
        Run("erase\ntype " + typed);
        EXPECT_EQ(Field(), kept) << typed;
    }
    // With the field full, typing over a selection is refused too.
    Engine::Input::SendKeystroke({Engine::Keystroke::Kind::SelectAll});
    Run("wait 0.1\ntype z");
    // The refused z must not delete the selected text either.
    EXPECT_EQ(Field(), "サメサメサメサメサメサメサメサメサメサメサメサメ");
}

TEST_F(NameInput, OkStoresAndSavesAnyNameAndClosingKeepsTheOldOne) {
    Run("erase\ntype ジョーズ\ntap okButton\nuntil SharkFocusDialog\nexpect ジョーズ");
    EXPECT_EQ(Name(), "ジョーズ");

    // The 2 and the 3 are dropped by the two ways out that do not confirm: the close button and
    // the back key.
    Run("tap nameButton\nuntil NameInputDialog\ntype 2\ntap closeButton\nuntil SharkFocusDialog");
    Run("tap nameButton\nuntil NameInputDialog\ntype 3\nback\nuntil SharkFocusDialog");
    EXPECT_EQ(Name(), "ジョーズ");

    Run("tap nameButton\nuntil NameInputDialog\nerase\ntap okButton\nuntil SharkFocusDialog");
    EXPECT_EQ(Name(), "");
    // Reloading replaces the data in memory, so the empty name must come from the save.
    UserData::Reload();
    EXPECT_EQ(UserData::Instance().GetCurrentArea()->Sharks().at(0)->Name(), "");
}

TEST_F(NameInput, ALongerNameFromElsewhereStaysWholeButTakesNoMore) {
    const std::string longer = "Bartholomew the Magnificent";
    Shark(0).SharkData()->UpdateName(longer);
    // The dialog open since SetUp shows the old name; it is reopened to take up the 27 characters.
    Run("tap closeButton\nuntil SharkFocusDialog\ntap nameButton\nuntil NameInputDialog\ntype !");
    EXPECT_EQ(Field(), longer);
}

} // namespace
} // namespace Vantor
