/*
 * Checks which reminders a pause leaves on disk, when they fire, and what a late delivery shows.
 * The fixture starts the game, sets the clock, pauses and resumes the host and reads the plan
 * back; the cases then split it by text into the come-back series and the feeding reminder. The
 * tutorial has to be marked as ended first, since before that the plan is empty. The last case
 * looks instead at the file that holds the notification channel and the permission.
 */
#include "app/LocalNotificationRegistrar.h"
#include "content/Game.h"
#include "data/user/UserData.h"
#include "desktop/services/Reminders.h"
#include "framework/core/DateUtility.h"
#include "framework/core/Providers.h"
#include "support/GameTest.h"

#include <fmt/chrono.h>

namespace Vantor {
namespace {

using Desktop::Reminders::Reminder;
using testing::Contains;
using testing::Field;
using testing::IsEmpty;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;
/// Seconds for the fish supply to fall by one point, with the default tuning.
constexpr int SUPPLY_STEP = 2000;

class Reminders : public Tests::GameTest {
protected:
    Reminders() {
        StartGame();
        Wait(0.3); // Not yet at Home, which finishes a new player's tutorial in its place.
    }

    static UserData& User() { return UserData::Instance(); }

    /// An area whose fish supply is `supply` at `now`.
    static UserAreaData AreaAt(UnixTime now, int supply, UnixTime planktonFinish = 0) {
        // Works back to the time at which the supply was full: at 40, 60 points have gone, so that
        // is 60 * 2000 = 120000 s before `now`.
        return {now - (100 - supply) * SUPPLY_STEP, planktonFinish, {}};
    }

    /// The plan that a pause at `now` leaves behind.
    std::vector<Reminder> PauseAt(UnixTime now) {
        // The clock is set first, because the plan is made for the moment of the pause. Resuming
        // leaves the host running, so that the next call is a new pause.
        clock.Set(now);
        host.SetPaused(true);
        host.SetPaused(false);
        return Desktop::Reminders::ReadPlan(dataFolder.Path());
    }

    // Drops the feeding reminder by its text, which leaves the series in the order of the plan.
    std::vector<Reminder> ComeBack(const std::vector<Reminder>& plan) const {
        std::vector<Reminder> comeBack;
        std::ranges::copy_if(plan, std::back_inserter(comeBack),
                             [&](const Reminder& r) { return r.text != TextProvider::Find("notification_food"); });
        return comeBack;
    }

    /// Local wall-clock time, as "day HH:MM" counted from the pause's day.
    static std::string Local(UnixTime time, UnixTime pause) {
        const DateTime local = DateUtility::FromUnixTime(time, true);
        // Calendar days are compared, not seconds: from 23:15 to 07:00 on the fourth morning is
        // less than four times 24 hours, but counts as +4.
        const std::int64_t days = local.DayNumber() - DateUtility::FromUnixTime(pause, true).DayNumber();
        return fmt::format("+{} {:02}:{:02}", days, local.TimeOfDay().hours().count(),
                           local.TimeOfDay().minutes().count());
    }
};

TEST_F(Reminders, NothingIsPlannedBeforeTheEndOfTheTutorial) {
    EXPECT_THAT(PauseAt(START_TIME), IsEmpty());
}

TEST_F(Reminders, TheComeBackSeriesFiresInTheDaytimeOfTheDeviceWherePossible) {
    User().Tutorial().UpdateFlag(UserTutorialData::End);
    // 2027-01-15 in Tokyo, nine hours ahead of UTC.
    Tests::SetTimeZone("Asia/Tokyo");
    // 1'800'000'000 is 17:00 in Tokyo, so 17 hours earlier the day begins there.
    constexpr UnixTime MIDNIGHT = 1'800'000'000 - 17 * HOUR;
    struct Case {
        int pauseMinutes;
        std::string threeDays, hundredDays;
    };
    // A reminder keeps the pause's time of day where that suits: 10:30 and 22:59 stay. 23:15 moves
    // on to 07:00 of the next morning, hence +4 for the three days' one, and 05:00 moves to 07:00
    // of the same day.
    for (const auto& [pause, threeDays, hundredDays] :
         {Case{10 * 60 + 30, "+3 10:30", "+100 10:30"}, Case{23 * 60 + 15, "+4 07:00", "+101 07:00"},
          Case{5 * 60, "+3 07:00", "+100 07:00"}, Case{22 * 60 + 59, "+3 22:59", "+100 22:59"}}) {
        const UnixTime now = MIDNIGHT + pause * 60;
        const std::vector<Reminder> plan = ComeBack(PauseAt(now));
        ASSERT_EQ(plan.size(), LocalNotificationRegistrar::COME_BACK_DAYS.size()) << "paused at minute " << pause;
        EXPECT_EQ(Local(plan[0].fireAt, now), threeDays);
        EXPECT_EQ(Local(plan[7].fireAt, now), hundredDays);
        EXPECT_EQ(plan[0].title, "Korrino");
        EXPECT_EQ(plan[0].text, TextProvider::Find("notification_come_back_3"));
        EXPECT_EQ(plan[3].text, TextProvider::Find("notification_come_back_default"))
            << "day 10 has no text of its own";
    }
}

TEST_F(Reminders, TheFeedingReminderFollowsThePoorestTank) {
    User().Tutorial().UpdateFlag(UserTutorialData::End);
    User().AddArea();
    const auto feeding = [&](UnixTime now) {
        std::vector<Reminder> plan = PauseAt(now);
        // What is left is the feeding reminder, if there is one; an empty result means that none
        // was planned.
        std::erase_if(plan, [](const Reminder& r) { return r.text != TextProvider::Find("notification_food"); });
        return plan.empty() ? std::optional<std::int64_t>() : plan[0].fireAt - now;
    };

    const UnixTime now = START_TIME + DAY;
    *User().GetArea(0) = AreaAt(now, 40);
    *User().GetArea(1) = AreaAt(now, 40);
    EXPECT_EQ(feeding(now), 20 * SUPPLY_STEP) << "two at 40: area 0's, 40000 s on";
    *User().GetArea(1) = AreaAt(now, 30);
    // The tank at 30 reaches 20 first, after 10 * 2000 = 20000 s, so it sets the time for both.
    EXPECT_EQ(feeding(now), 10 * SUPPLY_STEP);
    *User().GetArea(0) = AreaAt(now, 20);
    EXPECT_EQ(feeding(now), std::nullopt) << "one is low already";

    // Plankton slows the fall: the reminder comes at the first whole hour at which the supply is 20 or less.
    *User().GetArea(0) = AreaAt(now, 60, now + 2 * DAY);
    *User().GetArea(1) = AreaAt(now, 80);
    const std::optional<std::int64_t> slowed = feeding(now);
    ASSERT_TRUE(slowed);
    // The supply is 20 or less at this hour and still above 20 an hour before, which together make
    // it the first such hour.
    EXPECT_EQ(*slowed % HOUR, 0);
    EXPECT_LE(User().GetArea(0)->CalcCurrentFishSupply(now + *slowed), 20);
    EXPECT_GT(User().GetArea(0)->CalcCurrentFishSupply(now + *slowed - HOUR), 20);

    // Plankton whose period the clock is yet to reach saves nothing before it: the probes find the plain fall's hour.
    *User().GetArea(0) = AreaAt(now, 100, now + 400 * DAY);
    *User().GetArea(1) = AreaAt(now, 100, now + 400 * DAY);
    EXPECT_EQ(feeding(now), 45 * HOUR) << "80 points of supply take 44.4 hours";
}

TEST_F(Reminders, AfterAMachineWasOffForWeeksOneReminderOfEachKindIsShown) {
    User().Tutorial().UpdateFlag(UserTutorialData::End);
    *User().GetArea(0) = AreaAt(START_TIME, 60);
    // The feeding reminder is counted here too. From 60 the supply takes 40 * 2000 = 80000 s to
    // reach 20, less than a day, so it is long due by day 20.
    const std::size_t planned = PauseAt(START_TIME).size();
    const Desktop::Reminders::Delivery delivery{.dataFolder = dataFolder.Path(), .program = "/opt/korrino", .icon = {}};

    // The 3, 5, 7, 10 and 14 days' reminders and the feeding one are all due at once.
    EXPECT_EQ(Desktop::Reminders::Deliver(delivery, START_TIME + 20 * DAY), 2);
    const std::vector<Reminder> left = Desktop::Reminders::ReadPlan(dataFolder.Path());
    EXPECT_EQ(left.size(), planned - 6) << "those passed over are gone too";
    EXPECT_THAT(left, Contains(Field(&Reminder::text, TextProvider::Find("notification_come_back_30"))));
}

TEST_F(Reminders, TheChannelIsMadeAndThePermissionAskedOnlyOnce) {
    LocalNotificationRegistrar& registrar = *LocalNotificationRegistrar::Instance();
    EXPECT_EQ(Tests::ReadText(DataFile("notification-channels.json")), "");
    registrar.InitializeIfNeeded();
    Step();
    const std::string made = Tests::ReadText(DataFile("notification-channels.json"));
    EXPECT_THAT(made, testing::HasSubstr(R"("id":"default")"));
    EXPECT_THAT(made, testing::HasSubstr(R"("permitted":true)"));
    EXPECT_THAT(made, testing::HasSubstr(TextProvider::Find("android_notification_channel_desc")));

    // Puts a refusal beside a channel that exists. Were the permission asked for again, the file
    // would go back to true.
    Tests::WriteText(DataFile("notification-channels.json"), R"({"channels":[{"id":"default"}],"permitted":false})");
    registrar.InitializeIfNeeded();
    Step();
    EXPECT_THAT(Tests::ReadText(DataFile("notification-channels.json")), testing::HasSubstr(R"("permitted":false)"))
        << "a device with the channel is not asked again";
}

} // namespace
} // namespace Vantor
