/*
 * Checks the game rules that depend on time: food supply, plankton, starvation, areas, rewards,
 * logins and points. Most expected figures come from the default tuning, where the supply loses
 * one point per 2000 s and plankton cuts that loss to a quarter. Supply is not stored but worked
 * out from a base time, so a refill works by moving that base. Methods that take no time read the
 * clock, which is why the tests set it before calling RemoveDeadUnits. The last test drives the
 * same rules with extreme times and tuning.
 */
#include "data/DataTest.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Numeric.h"
#include "platform/AnalyticsManager.h"

namespace Vantor {
namespace {

using namespace Tests;
using namespace testing;

constexpr int MOST = std::numeric_limits<int>::max();
constexpr int LEAST = std::numeric_limits<int>::min();

class Rules : public DataTest {
protected:
    static constexpr UnixTime BASE = START_TIME;

    // Sharks are named by their position, "0", "1" and so on, so that a test can tell which ones
    // are left.
    static UserData WithArea(UnixTime base, UnixTime planktonFinish, int sharks) {
        UserData::AreaList areas{std::make_shared<UserAreaData>(base, planktonFinish, UserAreaData::SharkList())};
        for (int number = 0; number < sharks; ++number)
            areas[0]->AddShark({}, base, std::to_string(number));
        return UserData({}, {}, {}, {}, {}, {}, areas, 0);
    }
};

TEST_F(Rules, TheSupplyFallsOnePointPerIntervalAndPlanktonSlowsIt) {
    UserAreaData area(BASE, 0, {});
    for (auto [elapsed, supply] : {std::pair{-9000, 100}, {1999, 100}, {2000, 99}, {199'999, 1}, {200'000, 0}})
        EXPECT_EQ(area.CalcCurrentFishSupply(BASE + elapsed), supply) << elapsed;
    // The supply reaches 20 after 80 * 2000 = 160,000 s, which is 40,000 s from here. Once that
    // moment has passed, the delay is 0.
    EXPECT_EQ(area.CalcFishSupplyNotificationDelay(BASE + 120'000, 20), 40'000);
    EXPECT_EQ(area.CalcFishSupplyNotificationDelay(BASE + 170'000, 20), 0);
    // This time does not fit in a signed 32-bit number.
    EXPECT_EQ(area.CalcRemainPlanktonSupply(3'000'000'000), 0) << "in 2065";

    area.SetPlankton(BASE + DAY);
    // Lost and saved points are each counted whole. After 86,400 s, 43 of 43.2 points are lost and
    // 32 of 32.4 are saved, which leaves 100 - 43 + 32 = 89. From then on the loss runs at full
    // speed.
    for (auto [elapsed, supply] : {std::pair{43'200, 95}, {86'400, 89}, {172'800, 46}, {263'999, 1}, {264'000, 0}})
        EXPECT_EQ(area.CalcCurrentFishSupply(BASE + elapsed), supply) << elapsed << " with plankton";
    EXPECT_EQ(area.CalcRemainPlanktonSupply(BASE + 400), 86'000);
}

TEST_F(Rules, ARefillMovesTheBaseTimeAndDropsPlanktonThatItPasses) {
    struct Case {
        int elapsed, size, base, planktonFinish;
    };
    // A refill of 10 moves the base by 10 * 2000 s. One that fills the tank moves it to now, as 50
    // does here because plankton has kept the supply high. From an empty tank, 1 point puts the
    // base 99 * 2000 s before now: 900,000 - 198,000 = 702,000. Plankton is dropped once the base
    // has passed its finish.
    for (const Case& c : {Case{500, 100, 500, 86'400},
                          {100'500, 10, 20'000, 86'400},
                          {100'500, 50, 100'500, 0},
                          {900'000, 1, 702'000, 0}}) {
        UserAreaData area(BASE, BASE + DAY, {});
        area.RecoverFishSupply(c.size, BASE + c.elapsed);
        EXPECT_EQ(area.FishSupplyBaseTime(), BASE + c.base) << c.size;
        EXPECT_EQ(area.PlankFinishTime(), c.planktonFinish ? BASE + c.planktonFinish : 0) << c.size;
    }
}

// Plankton bought a day from now, by a clock that has since been set back: it saves fish from its start on, and
// before that the supply falls as it would without it.
TEST_F(Rules, PlanktonThatStartsLaterNeverTakesFishAway) {
    constexpr UnixTime BOUGHT = BASE + DAY;
    UserAreaData area(BOUGHT, BOUGHT + DAY, {});
    // The area's base lies a day ahead, and the refill brings it back to the present while the
    // plankton stays in the future.
    area.RecoverFishSupply(100, BASE);
    // The first day costs 43 points as if there were no plankton. The second costs only 11, since
    // the plankton then covers it.
    for (auto [elapsed, supply] : {std::pair{0, 100}, {2000, 99}, {DAY, 57}, {2 * DAY, 46}, {5 * DAY, 0}})
        EXPECT_EQ(area.CalcCurrentFishSupply(BASE + elapsed), supply) << elapsed << " s after the refill";
}

// Whatever the clock did since the plankton was bought, a refill fills, and a full tank starves nobody.
TEST_F(Rules, ARefillFillsWhereverTheClockWasSetBack) {
    constexpr UnixTime BOUGHT = BASE + 30 * DAY;
    for (const std::int64_t back : {HOUR, DAY, 4 * DAY, 30 * DAY, 2 * DAY + 1}) {
        const UnixTime now = BOUGHT - back;
        UserData data = WithArea(BOUGHT, BOUGHT + DAY, 3);
        data.GetArea(0)->RecoverFishSupply(100, now);
        EXPECT_EQ(data.GetArea(0)->CalcCurrentFishSupply(now), 100) << back << " s back";
        // A full tank lasts 200,000 s, about 55.6 hours, so even the last of these checks comes
        // before it is empty.
        for (const std::int64_t later : {0 * HOUR, 4 * HOUR, 8 * HOUR, 48 * HOUR}) {
            clock.Set(now + later);
            EXPECT_EQ(data.RemoveDeadUnits(0), 0) << back << " s back, " << later << " s after the refill";
        }
        EXPECT_EQ(data.GetAreaUnitCount(0), 3) << back << " s back";
    }
}

TEST_F(Rules, StarvationTakesASharkPerIntervalFromTheFirstEmptyHour) {
    // The supply runs out after 200,000 s, and starvation counts from the next whole hour, the
    // 56th.
    constexpr UnixTime ZERO = BASE + 56 * HOUR;
    struct Case {
        UnixTime now;
        int sharks, removed, supplyAfter;
    };
    // One shark dies at ZERO itself. After that the count is the number of full 14,400 s intervals
    // since ZERO, at least 1 and at most 3, and never more than there are sharks: 30,000 s holds
    // two intervals. Starvation leaves a supply of 1, even in an area without sharks.
    for (const Case& c : {Case{BASE + 100'000, 5, 0, 50},
                          {BASE + 200'500, 5, 0, 0},
                          {ZERO, 5, 1, 1},
                          {ZERO + 10'000, 5, 1, 1},
                          {ZERO + 30'000, 5, 2, 1},
                          {ZERO + 100'000, 5, 3, 1},
                          {ZERO + 100'000, 2, 2, 1},
                          {ZERO + 100'000, 0, 0, 1}}) {
        SCOPED_TRACE(c.now - BASE);
        clock.Set(c.now);
        UserData data = WithArea(BASE, 0, c.sharks);
        EXPECT_EQ(data.RemoveDeadUnits(0), c.removed);
        EXPECT_EQ(data.GetAreaUnitCount(0), c.sharks - c.removed);
        EXPECT_EQ(data.GetArea(0)->CalcCurrentFishSupply(c.now), c.supplyAfter);
    }
}

TEST_F(Rules, TheFirstEmptyHourIsFoundHoweverSlowlyTheSupplyFalls) {
    // With a long plankton period the supply touches 0 and recovers several times.
    for (const auto& [interval, rate] : {std::pair{2000, 25}, {10'000, 100}, {50'000, 10}, {7001, 1}}) {
        // Doubled braces stand for single ones in the format string. The interval of 30,000 hours
        // matches the finish time given to the area below, so the plankton covers the whole
        // search.
        Tune(fmt::format(R"({{"FISH_REDUCE_INTERVAL":{}, "PLANKTON_FISH_REDUCE_INTERVAL_RATE":{},
                              "PLANKTON_INTERVAL":30000}})",
                         interval, rate));
        UserData data = WithArea(BASE, BASE + 30'000 * HOUR, 5);
        UnixTime zero = BASE;
        // The slow search by the hour is the reference. It has to stop at the first empty hour,
        // because the supply may rise again after it.
        while (data.GetArea(0)->CalcCurrentFishSupply(zero) > 0)
            zero += HOUR;
        EXPECT_EQ(data.GetArea(0)->FindStarvationTime(BASE + 9999 * DAY), zero) << interval;
        clock.Set(zero);
        EXPECT_EQ(data.RemoveDeadUnits(0), 1) << interval;
    }
}

TEST_F(Rules, SharksKeepTheirIdentityAndDieAtRandom) {
    std::set<std::string> survivors;
    for (int round = 0; round < 50; ++round) {
        UserData data = WithArea(BASE, 0, 3);
        UserAreaData& area = *data.GetArea(0);
        const UserAreaData::SharkList held = area.Sharks();
        ASSERT_EQ(area.GetNextShark(held[0]), held[1]);
        ASSERT_EQ(area.GetNextShark(held[2]), held[0]);
        // The twin has equal contents but is another object. Sharks are looked up by identity, so
        // it is not found and comes back as its own successor.
        const auto twin = std::make_shared<UserSharkData>(*held[0]);
        ASSERT_EQ(area.GetNextShark(twin), twin);

        area.RemoveSharks(2);
        ASSERT_THAT(area.Sharks(), ElementsAre(AnyOfArray(held)));
        survivors.insert(area.Sharks()[0]->Name());
    }
    // If each shark is equally likely to survive, the chance that one of the three names is
    // missing after 50 rounds is about 5 in a billion. The set is sorted, so the order here is
    // fixed.
    EXPECT_THAT(survivors, ElementsAre("0", "1", "2"));
}

TEST_F(Rules, AreasAreBoughtInOrderAndStartAQuarterFull) {
    UserData data;
    // A game without any area already counts area 0 as unlocked.
    EXPECT_TRUE(data.IsAreaUnlocked(0) && data.CanAreaUnlock(1) && !data.IsAreaUnlocked(1));
    data.AddArea();
    const UserAreaData* first = data.GetArea(0);
    data.AddArea();
    // Adding an area must not move the ones before it, since callers hold plain pointers to them.
    EXPECT_EQ(data.GetArea(0), first);
    EXPECT_EQ(first->CalcCurrentFishSupply(BASE + 1999), 25);
    EXPECT_EQ(first->CalcCurrentFishSupply(BASE + 2000), 24);
    EXPECT_TRUE(data.CanAreaUnlock(2) && !data.CanAreaUnlock(3));
    // Indexes without an area are ignored, so the valid 1 stays in force.
    for (const int index : {1, -1, 2})
        data.ChangeCurrentArea(index);
    EXPECT_EQ(data.CurrentAreaIndex(), 1);
    EXPECT_EQ(data.GetArea(2), nullptr);
}

TEST_F(Rules, RewardsFollowTheClock) {
    UserPlayData play;
    // Without an earlier receipt the full 300 points are due.
    EXPECT_EQ(play.CalcReceivePoint(BASE), 300);
    play.UpdateReceivePointTime(BASE);
    // Nothing is due before a full hour. After that each minute gives 0.20835 points, rounded
    // down: 60 minutes give 12.5, so 12. The seconds count too, or 86,399 s would give 299.
    for (auto [elapsed, points] : {std::pair{3599, 0}, {3600, 12}, {7200, 25}, {43'200, 150}, {86'399, 300}})
        EXPECT_EQ(play.CalcReceivePoint(BASE + elapsed), points) << elapsed;

    EXPECT_EQ(UserVideoRewardData(BASE).NextPlayableTime(), BASE + 10'800);
    int bonuses = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        bool withBonus = false;
        const int points = UserVideoRewardData::DrawReward(withBonus);
        ASSERT_EQ(points, withBonus ? 500 : 300);
        bonuses += withBonus;
    }
    // One draw in ten should carry the bonus. The standard deviation is about 13, so 50 leaves
    // wide room for chance.
    EXPECT_NEAR(bonuses, 200, 50);
}

TEST_F(Rules, ALoginOnALaterLocalDayCountsOnce) {
    SetTimeZone("Asia/Tokyo");
    // Seven hours after BASE a new day begins in Tokyo, so the first two logins are a minute apart
    // and yet on different days. A gap of 25 days still counts once, and a clock set back counts
    // nothing.
    constexpr UnixTime MIDNIGHT = BASE + 7 * HOUR;
    AnalyticsManager::Initialize();
    UserData& data = UserData::Instance();
    for (auto [now, days] : {std::pair{MIDNIGHT - 30, 0}, {MIDNIGHT + 30, 1}, {MIDNIGHT + 25 * DAY, 2}, {BASE, 2}}) {
        data.Login(now);
        EXPECT_EQ(data.PlayData().PlayDays(), days);
    }
    // The pattern must match the whole file, so four logins leave exactly two events.
    EXPECT_THAT(ReadText(DataFile("analytics.jsonl")), MatchesRegex("[^\n]*ev_login_1\"}\n[^\n]*ev_login_10\"}\n"));
}

// A video or a plankton purchase that the clock has been set back behind: from the next login on, their waits last no
// longer than their lengths, and a wait that began before now is left as it is.
TEST_F(Rules, ALoginKeepsEachWaitWithinItsLength) {
    constexpr std::int64_t VIDEO_WAIT = 10'800;
    for (const std::int64_t ahead :
         {-DAY, -HOUR, std::int64_t{0}, HOUR, 4 * DAY, std::numeric_limits<std::int64_t>::max()}) {
        // The largest value would overflow in a plain addition. With an hour ahead, the video wait
        // would end at BASE + 14,400, and the login cuts it to BASE + 10,800.
        const UnixTime start = Engine::SaturatingAdd(BASE, ahead);
        UserData data = WithArea(BASE - HOUR, Engine::SaturatingAdd(start, DAY), 0);
        data.VideoRewardData().UpdatePlayedTime(start);
        data.Login(BASE);
        EXPECT_EQ(data.VideoRewardData().NextPlayableTime(), std::min(start, BASE) + VIDEO_WAIT) << ahead << " s ahead";
        EXPECT_EQ(data.GetArea(0)->PlankFinishTime(), std::min(start, BASE) + DAY) << ahead << " s ahead";
    }
}

TEST_F(Rules, PointsStayInRangeAndTheTotalsCountTheRealChange) {
    constexpr int MAX = UserCurrencyData::MAX_POINT;
    UserCurrencyData currency(Engine::Observable(MAX - 4), 0, 0);
    std::vector<int> seen;
    currency.Point().SubscribeToChanges({Engine::Owner::None(), [&](int points) { seen.push_back(points); }});
    // Only 4 points fit below the limit, so the total gained grows by 4 and not by the amount
    // asked for.
    currency.AddPoint(MOST);
    // A negative amount changes nothing: no notification arrives and neither total moves.
    currency.ConsumePoint(LEAST);
    currency.ConsumePoint(MAX - 300);
    EXPECT_TRUE(currency.HasPoint(300) && !currency.HasPoint(301));
    // Only 300 points are left to take, which brings the consumed total to (MAX - 300) + 300 =
    // MAX.
    currency.ConsumePoint(500);
    EXPECT_THAT(seen, ElementsAre(MAX, 300, 0));
    EXPECT_EQ(currency.PointGainHistory(), 4);
    EXPECT_EQ(currency.PointConsumeHistory(), MAX);
}

// Under the sanitizers this also shows that nothing overflows.
TEST_F(Rules, ExtremeSavesAndTuningGiveAnswersInRange) {
    const UnixTime times[] = {INT64_MIN, -1, 0, 1, BASE, INT64_MAX - 1, INT64_MAX};
    for (const int extreme : {1, MOST, LEAST}) {
        Tune(fmt::format(R"({{"FISH_REDUCE_INTERVAL":{0}, "PLANKTON_INTERVAL":2147483647, "DEAD_INTERVAL":{0},
            "PLANKTON_FISH_REDUCE_INTERVAL_RATE":{0}, "DEAD_COUNT_MAX":{0}, "DAILY_BONUS_RATE_PER_MINUTES":3e38}})",
                         extreme));
        UserCurrencyData currency(Engine::Observable<int>{extreme}, extreme, extreme);
        currency.AddPoint(extreme);
        currency.ConsumePoint(extreme);
        EXPECT_THAT(currency.Point().Value(), AllOf(Ge(0), Le(UserCurrencyData::MAX_POINT)));

        for (const UnixTime saved : times) {
            // Saved, present and finish times are combined freely, so a save may lie far in the
            // future or the plankton may end before it began.
            for (const UnixTime now : times) {
                const Desktop::ManualClock deviceClock(now);
                for (const UnixTime finish : times) {
                    UserData data = WithArea(saved, finish, 2);
                    UserAreaData& area = *data.GetArea(0);
                    ASSERT_GE(area.CalcRemainPlanktonSupply(now), 0);
                    ASSERT_GE(area.CalcFishSupplyNotificationDelay(now, extreme), 0);
                    ASSERT_THAT(data.RemoveDeadUnits(0), AllOf(Ge(0), Le(2)));
                    area.RecoverFishSupply(extreme, now);
                    ASSERT_THAT(area.CalcCurrentFishSupply(now), AllOf(Ge(0), Le(100)));
                }
                // The day count starts at its largest value, so a login on a later day must leave
                // it there and not wrap.
                UserData data({}, {}, {}, {}, {saved, MOST, saved, saved, 0, 0, 0, ""}, {}, {}, 0);
                data.Login(now);
                ASSERT_EQ(data.PlayData().PlayDays(), MOST);
                ASSERT_GE(data.PlayData().CalcReceivePoint(now), 0);
                // Adding the wait must stop at the largest time; wrapping would give a time before
                // the saved one.
                ASSERT_GE(UserVideoRewardData(saved).NextPlayableTime(), saved);
                ASSERT_GT(UserSharkData(SharkType::Megalodon, saved, "").CalcCurrentWeightAndSize(now).size, 0);
            }
        }
    }
}

} // namespace
} // namespace Vantor
