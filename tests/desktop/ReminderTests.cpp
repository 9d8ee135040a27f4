/*
 * Tests reminders from the moment the game sends them to the moment they are shown. Sending writes
 * a plan into the data folder and sets a timer through systemd-run; delivery then reads that plan,
 * shows what is due through notify-send and sets the timer for what remains. Both programs are
 * replaced by scripts that log their arguments, and delivery is given its time as a number, so no
 * test waits for a clock. The plan and channel files are also fed damaged contents, which must
 * read as empty.
 */
#include "desktop/services/DesktopNotifications.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <sys/stat.h>

namespace Desktop {
namespace {

using namespace Tests;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A search path of stand-ins for the programs that reminders use, each noting its arguments in a log of its own.
class Delivery : public GameTest {
protected:
    Delivery() : _path(Environment("PATH")) {
        std::filesystem::create_directories(DataFile("bin"));
        setenv("PATH", DataFile("bin").c_str(), 1);
    }
    ~Delivery() override { setenv("PATH", _path.c_str(), 1); }

    // printf repeats its format for each argument, and echo ends the line, so a call with the
    // arguments a and b is logged as "a|b|". Calls add up in the log, one line each as long as no
    // argument holds a line break.
    void AddStandIn(const std::string& program) {
        const auto script = DataFile("bin") / program;
        WriteText(script, fmt::format("#!/bin/sh\nprintf '%s|' \"$@\" >> '{}'\necho >> '{}'\n", Log(program).string(),
                                      Log(program).string()));
        // Without the execute permission the script could not be started as a program.
        chmod(script.c_str(), 0755);
    }

    std::filesystem::path Log(const std::string& program) const { return DataFile(program + ".log"); }

    Engine::Notifications::Notification At(std::int64_t fireTime, std::string text) const {
        return {.title = "Korrino", .text = std::move(text), .smallIcon = "default_icon", .fireTime = fireTime};
    }

    // Must stay above `notifications`, which is built from it: members are initialised in the
    // order of their declaration.
    Desktop::Reminders::Delivery delivery{.dataFolder = dataFolder.Path(), .program = "/opt/korrino", .icon = {}};
    DesktopNotifications notifications{delivery, true};

private:
    // A std::string must not be built from the null pointer that getenv returns for an unset
    // variable.
    static std::string Environment(const char* name) { return std::getenv(name) ? std::getenv(name) : ""; }

    std::string _path;
};

TEST_F(Delivery, ADueReminderIsShownOnceAndACancelledOneNever) {
    AddStandIn("notify-send");
    AddStandIn("systemd-run");
    notifications.Send(At(START_TIME + 100, "cancelled"), "default");
    notifications.CancelAll();
    notifications.Send(At(START_TIME + 200, "kept"), "default");
    notifications.Send(At(START_TIME + 900, "later"), "default");
    // The cancelled reminder at +100 is out of the plan, so the timer is set for the next one, at
    // +200.
    EXPECT_THAT(ReadText(Log("systemd-run")), HasSubstr(fmt::format("--on-calendar=@{}|", START_TIME + 200)));

    // At +300 the reminder for +200 is due and the one for +900 is not. Delivery takes the shown
    // one out of the plan, so the call a second later finds nothing.
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 300), 1);
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 301), 0);
    // Comparing the whole log also proves that the cancelled text was not shown. The "--" ends the
    // options, so a title or text that begins with a dash is not taken for one.
    EXPECT_EQ(ReadText(Log("notify-send")), "--app-name=Korrino|--|Korrino|kept|\n");
    EXPECT_THAT(ReadText(Log("systemd-run")), HasSubstr(fmt::format("--on-calendar=@{}|", START_TIME + 900)));

    notifications.CancelAll();
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 1000), 0);
    EXPECT_THAT(ReadText(Log("notify-send")), Not(HasSubstr("later")));
}

// At +500 the group "away" has +100 and +300 due, and +300 wins; its +900 is still to come and
// does not count. In "food" both are due at +200, and the one sent last wins.
TEST_F(Delivery, OfAGroupDueAtOnceOnlyTheLatestIsShown) {
    AddStandIn("notify-send");
    const auto grouped = [this](std::int64_t fireTime, std::string text, std::string group) {
        Engine::Notifications::Notification notification = At(fireTime, std::move(text));
        notification.group = std::move(group);
        notifications.Send(notification, "default");
    };
    grouped(START_TIME + 300, "away 5 days", "away");
    grouped(START_TIME + 100, "away 3 days", "away");
    grouped(START_TIME + 200, "hungry", "food");
    grouped(START_TIME + 200, "hungrier", "food");
    // An empty group is no group: both of these are shown, although they share the empty name.
    grouped(START_TIME + 150, "alone", "");
    grouped(START_TIME + 120, "alone too", "");
    grouped(START_TIME + 900, "away 7 days", "away");

    // Two from the groups and two without one make 4. They are shown by time, +120, +150, +200 and
    // +300, whatever the order in which they were sent.
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 500), 4);
    EXPECT_EQ(ReadText(Log("notify-send")), "--app-name=Korrino|--|Korrino|alone too|\n"
                                            "--app-name=Korrino|--|Korrino|alone|\n"
                                            "--app-name=Korrino|--|Korrino|hungrier|\n"
                                            "--app-name=Korrino|--|Korrino|away 5 days|\n");
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 1000), 1) << "a later one of the group still comes";
}

TEST_F(Delivery, WithoutTheSystemsProgramsTheGameRunsOnQuietly) {
    notifications.RegisterChannel({.id = "default", .name = "default"});
    notifications.Send(At(START_TIME + 100, "unseen"), "default");
    // The reminder counts as delivered and leaves the plan even though notify-send could not be
    // found, so it is not tried again later.
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 200), 1);
    EXPECT_THAT(Desktop::Reminders::ReadPlan(dataFolder.Path()), IsEmpty());
    notifications.CancelAll();
    // CancelAll drops reminders but keeps the channels that were registered.
    EXPECT_EQ(notifications.Channels().size(), 1u);
}

// A single bad member voids the whole file. The plan that ends in 7 begins with a well-formed
// reminder, and still nothing is read or delivered.
TEST_F(Delivery, APlanOrChannelFileWithAMemberOfTheWrongTypeReadsAsEmpty) {
    // Files that a person, a damaged disk or another version may have written.
    for (const std::string_view plan :
         {R"([{"fire_at":1800000100,"title":5,"text":"X"}])", R"([{"fire_at":"1800000100","title":"T","text":"X"}])",
          R"([{"fire_at":1800000100.5,"title":"T","text":"X"}])",
          R"([{"fire_at":1800000100,"title":"T","text":"X","group":[]}])",
          R"([{"fire_at":1800000100,"title":"T","text":"X"},7])", R"({"fire_at":1800000100})", "[{", ""}) {
        WriteText(DataFile(Desktop::Reminders::PLAN_FILE), plan);
        EXPECT_THAT(Desktop::Reminders::ReadPlan(dataFolder.Path()), IsEmpty()) << plan;
        EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 200), 0) << plan;
    }
    // The list and the permission stand or fall together: a good channel is dropped when
    // "permitted" is a string, and a true "permitted" is dropped when a channel is malformed. A
    // null counts as a wrong type too.
    for (const std::string_view channels :
         {R"({"channels":[{"id":"default"}],"permitted":"yes"})",
          R"({"channels":[{"id":"default","importance":"high"}]})", R"({"channels":[{"id":"default","name":null}]})",
          R"({"channels":{"id":"default"},"permitted":true})", R"({"channels":[{"id":5}],"permitted":true})", "[]",
          "{"}) {
        WriteText(DataFile(DesktopNotifications::CHANNELS_FILE), channels);
        EXPECT_THAT(notifications.Channels(), IsEmpty()) << channels;
        EXPECT_FALSE(notifications.IsPermitted()) << channels;
    }
    // The counterpart to the cases above: "group" is absent here, which is allowed, whereas a
    // "group" of the wrong type is not.
    WriteText(DataFile(Desktop::Reminders::PLAN_FILE), R"([{"fire_at":1800000100,"title":"T","text":"X"}])");
    EXPECT_EQ(Desktop::Reminders::ReadPlan(dataFolder.Path()).size(), 1u) << "a member left out takes its default";
}

} // namespace
} // namespace Desktop
