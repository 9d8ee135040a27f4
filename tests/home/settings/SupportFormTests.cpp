/*
 * Follows a support message from the input field to the request that a test web server receives,
 * and the answer back to a message box. The first two tests need no game: they check the header
 * and the cut of the text, then its JSON form. The others choose the server's behaviour before the
 * game starts, because the address reaches the game through an environment variable. One scenario
 * is then repeated for several ways in which sending can fail.
 */
#include "engine/services/Application.h"
#include "engine/ui/controls/TextField.h"
#include "home/settings/CustomerSupportDialog.h"
#include "home/settings/SettingsTest.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

#include <filesystem>
#include <optional>

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(SupportMessage, SaysWhoSentItAndCutsTheMessageBetweenCharacters) {
    const std::string shark = "\U0001F988"; // Two UTF-16 code units.
    // Checks the header and returns what follows it. The min keeps substr from throwing when the
    // text is shorter than the header, so that case ends as a failed expectation.
    const auto sent = [](std::string_view message) {
        const std::string text = CustomerSupportDialog::MessageText("id-1", message);
        const std::string header = "app_name: Korrino\nuser_id: id-1\nos: Android\n";
        EXPECT_THAT(text, StartsWith(header));
        return text.substr(std::min(header.size(), text.size()));
    };
    const std::string a1023(1023, 'a');
    // The limit is 1024 UTF-16 units. 1023 letters and a shark make 1025, and half a shark is no
    // character, so the whole shark goes. 1022 letters and a shark make exactly 1024, so only the
    // c is cut. Quotes and line breaks stay as they are here; escaping them is left to ToJson.
    for (const auto& [message, expected] : {std::pair{a1023 + "b", a1023 + "b"},
                                            {a1023 + "bc", a1023 + "b"},
                                            {a1023 + shark, a1023},
                                            {std::string(1022, 'a') + shark + "c", std::string(1022, 'a') + shark},
                                            {"é\n\"ü\"", "é\n\"ü\""}})
        EXPECT_EQ(sent(message), expected) << message.size() << " bytes";
}

TEST(SupportMessage, TheBodyIsJsonThatAStrictReaderTakes) {
    const CustomerSupportDialog::Payload payload{"a \"b\" \\ c\nd\te\r\x01 \U0001F988 é"};
    EXPECT_EQ(payload.ToJson(), R"({"text":"a \"b\" \\ c\nd\te\r\u0001 )"
                                "\U0001F988"
                                R"( é"})");
}

/// An address at which nothing listens.
constexpr int REFUSED = -1;

/// A support address with a server behind it, chosen before the game starts.
class SupportAddress {
protected:
    /// None for no address.
    explicit SupportAddress(std::optional<int> status) {
        if (status)
            server.emplace(*status, "ok");
        // The variable is set to an empty text when there is no address, which also replaces a
        // value left by an earlier test. setenv copies the text, so the temporary from Url() lives
        // long enough.
        setenv("KORRINO_SUPPORT_URL", server ? server->Url().c_str() : "", 1);
        // The server had to run first to have an address. Ending it now leaves an address that
        // refuses connections. An empty status never equals REFUSED.
        if (status == REFUSED)
            server.reset();
    }

    // Empty both without an address and for REFUSED, so a test may use it only where a server is
    // known to run.
    std::optional<Tests::WebServer> server;
};

// The order of the bases matters: SupportAddress is built first and sets the variable, then
// SettingsTest starts the game. The other way round the game would start without the address.
class SupportForm : public SupportAddress, public Tests::SettingsTest {
protected:
    explicit SupportForm(std::optional<int> status = 200) : SupportAddress(status) {}

    void Open() {
        OpenSettings();
        Run("tap customerSupportButton\nuntil CustomerSupportDialog");
    }

    void Write(const std::string& message) {
        // A line break ends a command in a script, so a message that may contain one is set on the
        // field directly once the old text is erased.
        Run("tap inputField\nerase");
        Find<Engine::TextField>("inputField").SetValue(message);
    }

    /// Runs until the form shows a box.
    void AwaitAnswer() {
        Tests::RepeatUntil([&] { Run("wait 0.05"); }, [] { return Play::RestingOn() == "MessageBoxOk"; });
    }

    std::string Shown() { return Run("texts"); }
};

TEST_F(SupportForm, PostsTheMessageAsJsonWithTheNewPlayersIdAndClosesOnTheThanks) {
    UserData::Instance().PlayData() = UserPlayData(); // One from before there were ids.
    Open();
    const std::string message = "Hi! \"Great\" game,\nbut C:\\sharks is slow \U0001F988";
    Write(message);
    Run("tap sendButton");
    // Read before any answer is awaited. The reload that follows takes the record from disk, so an
    // id held only in memory would be lost and the comparison would fail.
    const std::string id = UserData::Instance().PlayData().UserId();
    EXPECT_FALSE(id.empty());
    UserData::Reload();
    EXPECT_EQ(UserData::Instance().PlayData().UserId(), id) << "the new id is saved before the message leaves";

    AwaitAnswer();
    EXPECT_THAT(Shown(), HasSubstr("Thank you for writing to us!"));
    const std::string body =
        CustomerSupportDialog::Payload{"app_name: Korrino\nuser_id: " + id + "\nos: Android\n" + message}.ToJson();
    // ElementsAre with a single matcher also demands that there was just one request. The length
    // counts bytes, not characters: the shark alone takes four.
    EXPECT_THAT(server->Requests(),
                ElementsAre(AllOf(StartsWith("POST /secret HTTP/1.1\r\n"),
                                  HasSubstr("\r\nContent-Type: application/json; charset=utf-8\r\n"),
                                  HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", body.size())),
                                  EndsWith("\r\n\r\n" + body))));
    // The body above was built with ToJson itself, so this literal checks it independently.
    EXPECT_EQ(body, R"({"text":"app_name: Korrino\nuser_id: )" + id +
                        R"(\nos: Android\nHi! \"Great\" game,\nbut C:\\sharks is slow )"
                        "\U0001F988\"}");

    Run("tap okButton\nuntil SettingDialog");
    // A second message must reuse the id, not make a new one.
    Open();
    Write("Again");
    Run("tap sendButton");
    AwaitAnswer();
    EXPECT_EQ(UserData::Instance().PlayData().UserId(), id);
    EXPECT_EQ(server->Requests().size(), 2u);
}

TEST_F(SupportForm, TheFieldTakesNoMoreThanIsSent) {
    Open();
    // 1021 letters and one shark make 1023 units. The second shark does not fit, but the b after
    // it does and fills the 1024; the c is refused. A character that is too wide does not end the
    // input.
    Run("tap inputField\ntype " + std::string(1021, 'a') + "\U0001F988\U0001F988bc");
    EXPECT_TRUE(Find<Engine::TextField>("inputField").Value() == std::string(1021, 'a') + "\U0001F988b")
        << "the second shark would take 1025 UTF-16 units";
}

TEST_F(SupportForm, ABlankMessageIsNotSent) {
    Open();
    for (const char* blank : {"", " \n "}) {
        Write(blank);
        Run("wait 0.1");
        EXPECT_FALSE(Find<SafeButton>("sendButton").Interactable());
        // Raises the click past the disabled button, so the handler itself has to refuse a blank
        // message too.
        Find<SafeButton>("sendButton").OnClicked.Raise();
        Run("wait 1");
        EXPECT_EQ(Run("screens"), "SettingDialog\nCustomerSupportDialog\n");
    }
    EXPECT_THAT(server->Requests(), IsEmpty());
}

/// What the form does when the message does not arrive.
class FailedSupport : public SupportForm, public testing::WithParamInterface<std::optional<int>> {
protected:
    // GetParam() is static, so it can be called here although the WithParamInterface base is not
    // built yet.
    FailedSupport() : SupportForm(GetParam()) {}

    /// Every file that the game wrote, and what it printed.
    std::string Traces() {
        std::string all = output.str();
        const auto folder = Engine::Application::Current().PersistentDataPath();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                all += Tests::ReadText(entry.path());
        return all;
    }
};

TEST_P(FailedSupport, SaysSoAndKeepsTheFormOpenWithItsText) {
    Open();
    Write("Where are my sharks?");
    Run("tap sendButton");
    // Only a server that never answers keeps the form in its sending state long enough to examine
    // it.
    if (GetParam() == Tests::WebServer::SILENT) {
        // Waits until the request has arrived; otherwise the count of one below could be checked
        // too early.
        Tests::RepeatUntil([&] { Run("wait 0.05"); }, [&] { return !server->Requests().empty(); });
        Run("back\ntouch 5 955\nwait 1");
        EXPECT_EQ(Run("screens"), "SettingDialog\nCustomerSupportDialog\n") << "it cannot be left while it sends";
        EXPECT_FALSE(Find<SafeButton>("sendButton").Interactable());
        Find<SafeButton>("sendButton").OnClicked.Raise();
        EXPECT_EQ(server->Requests().size(), 1u) << "a second press sends nothing";
    }
    AwaitAnswer();
    EXPECT_THAT(Shown(), HasSubstr("Your message could not be sent."));
    Run("tap okButton\nuntil CustomerSupportDialog");
    EXPECT_EQ(Find<Engine::TextField>("inputField").Value(), "Where are my sharks?");
    EXPECT_TRUE(Find<SafeButton>("sendButton").Interactable());
    // The address ends in /secret, so neither the output nor a file, error texts included, may
    // contain the address.
    EXPECT_THAT(Traces(), Not(HasSubstr("secret")));

    Run("tap closeButton\nuntil SettingDialog");
}

// A redirect such as 302 counts as not sent. The names are made by hand because a test name may
// hold only letters, digits and underscores, which "Status-1" would break. The empty status is
// handled first, as it must not be dereferenced.
INSTANTIATE_TEST_SUITE_P(Support, FailedSupport,
                         testing::Values(500, 302, Tests::WebServer::SILENT, REFUSED, std::nullopt),
                         [](const auto& test) -> std::string {
                             if (!test.param)
                                 return "NoAddress";
                             if (*test.param == REFUSED)
                                 return "Refused";
                             return *test.param == Tests::WebServer::SILENT ? "NoAnswer"
                                                                            : fmt::format("Status{}", *test.param);
                         });

} // namespace
} // namespace Vantor
