/*
 * Checks how tuning values reach the rules: from the built-in defaults, from a server's answer, or
 * from the cache file that an earlier fetch left in the data folder. Values() prints the values in
 * force as one line, so a test can compare the whole set at once and notice a change to a value it
 * did not touch. The later tests move the clock and take the server away to show when the cache is
 * used instead of a request.
 */
#include "data/DataTest.h"

namespace Vantor {
namespace {

using namespace RemoteConfig;
using namespace Tests;

constexpr std::string_view DEFAULTS = "0.0.0 2000 24 86400 25 1000 14400 3 0.20835 3 100";

std::string Values() {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {}", APP_VERSION(), FISH_REDUCE_INTERVAL(), PLANKTON_INTERVAL(),
                       PLANKTON_INTERVAL_SEC(), PLANKTON_FISH_REDUCE_INTERVAL_RATE(), PLANKTON_PRICE(), DEAD_INTERVAL(),
                       DEAD_COUNT_MAX(), DAILY_BONUS_RATE_PER_MINUTES(), POINT_REWARD_AD_BONUS_RATE(),
                       INTERSTITIAL_AD_FEED());
}

class Tuning : public DataTest {
protected:
    /// Fills the cache as an earlier run would have, leaving this run's values alone.
    void FetchInAnEarlierRun(const WebServer& server) {
        // The service is used directly and its result is not applied, so only the cache file is
        // left behind.
        Desktop::HttpRemoteConfig service({.url = server.Url()}, dataFolder.Path());
        const Engine::Task<> fetch = service.Fetch({});
        RepeatUntil([&] { Step(); }, [&] { return fetch.IsDone(); });
    }
};

TEST_F(Tuning, FreshValuesReplaceTheDefaults) {
    EXPECT_EQ(Values(), DEFAULTS);
    Tune("{}");
    EXPECT_EQ(Values(), DEFAULTS);
    // Numbers may come as text, fractions are cut off (60.9 gives 60) and large integers wrap to
    // 32 bits: 4294967303 is 2^32 + 7 and gives 7. The plankton interval is in hours, so 12 also
    // shows as 43200 seconds.
    Tune(R"({"APP_VERSION":"1.2.3", "FISH_REDUCE_INTERVAL":10, "PLANKTON_INTERVAL":"12", "DEAD_INTERVAL":60.9,
             "PLANKTON_FISH_REDUCE_INTERVAL_RATE":50, "PLANKTON_PRICE":4294967303, "DEAD_COUNT_MAX":0, "OTHER":[1],
             "DAILY_BONUS_RATE_PER_MINUTES":0.5, "POINT_REWARD_AD_BONUS_RATE":2, "INTERSTITIAL_AD_FEED":0})");
    EXPECT_EQ(Values(), "1.2.3 10 12 43200 50 7 60 0 0.5 2 0");
}

TEST_F(Tuning, AValueThatTheRulesCannotTakeLeavesTheOneInForce) {
    // Start from values other than the defaults, so that falling back to a default is not mistaken
    // for keeping the value in force.
    Tune(R"({"FISH_REDUCE_INTERVAL":10, "DEAD_COUNT_MAX":5})");
    const std::string inForce = Values();
    // 4294967296 is 2^32 and wraps to 0, which is refused like a plain 0; 1e39 does not fit in a
    // float.
    for (const char* json : {
             R"({"FISH_REDUCE_INTERVAL":0, "DEAD_INTERVAL":0, "PLANKTON_INTERVAL":0, "DEAD_COUNT_MAX":-1})",
             R"({"FISH_REDUCE_INTERVAL":4294967296, "DEAD_INTERVAL":-5, "DAILY_BONUS_RATE_PER_MINUTES":1e39})",
             R"({"DAILY_BONUS_RATE_PER_MINUTES":"nan", "PLANKTON_PRICE":"cheap", "APP_VERSION":null})",
         }) {
        Tune(json);
        EXPECT_EQ(Values(), inForce) << json;
    }
}

TEST_F(Tuning, NoFailureOfTheFetchChangesAValue) {
    const std::string values = R"({"PLANKTON_PRICE":1})";
    const std::pair<int, std::string> answers[] = {
        {500, values}, {200, values + "}"}, {200, "[1]"}, {200, std::string(100'000, '[')}, {WebServer::SILENT, ""}};
    // A cache that is cut off must neither answer nor keep the request from being made.
    WriteText(DataFile("remote-config.json"), R"({"values":)");
    for (const auto& [status, body] : answers) {
        const WebServer server(status, body);
        // The silent server can only end by the time limit, so it gets a short one.
        FetchTuning({.url = server.Url(), .timeLimit = std::chrono::seconds(status == WebServer::SILENT ? 1 : 20)});
        EXPECT_EQ(server.Requests().size(), 1);
        EXPECT_EQ(Values(), DEFAULTS) << status;
    }
}

TEST_F(Tuning, TheCacheAnswersForADayAndOnlyForItsOwnAddress) {
    const WebServer server(200, R"({"PLANKTON_PRICE":700})");
    FetchInAnEarlierRun(server);
    EXPECT_THAT(ReadText(DataFile("remote-config.json")), Not(testing::HasSubstr("secret")));
    FetchTuning({.url = ""});
    // The temporary server lives until the end of the statement, so it is there to answer. Its
    // failure must also leave the other address's cache usable, as the first round below shows.
    FetchTuning({.url = WebServer(500, "").Url()});
    EXPECT_EQ(Values(), DEFAULTS);

    // The order matters. The second round fetches again and stamps the cache at DAY + 100, so
    // going back to age 0 puts that stamp in the future, and such a cache is not used in place of
    // a request.
    for (const auto& [age, requests] : {std::pair{DAY - 100, 1}, {DAY + 100, 2}, {0, 3}}) {
        clock.Set(START_TIME + age);
        FetchTuning({.url = server.Url()});
        EXPECT_EQ(PLANKTON_PRICE(), 700);
        EXPECT_EQ(std::ssize(server.Requests()), requests) << "at " << age;
    }
}

TEST_F(Tuning, AnEarlierRunsValuesHoldHoweverLongTheServerIsGone) {
    std::optional<WebServer> server(std::in_place, 200, R"({"PLANKTON_PRICE":700})");
    FetchInAnEarlierRun(*server);
    const std::string url = server->Url();
    const std::string cache = ReadText(DataFile("remote-config.json"));
    server.reset();

    clock.Set(START_TIME + 30 * DAY);
    FetchTuning({.url = url});
    EXPECT_EQ(PLANKTON_PRICE(), 700);
    // A failed fetch must not renew the age of the old values or rewrite them.
    EXPECT_EQ(ReadText(DataFile("remote-config.json")), cache);
}

} // namespace
} // namespace Vantor
