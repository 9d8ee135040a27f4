/*
 * Checks random selection against the generator itself: a test seeds it, runs the code, seeds it
 * again and repeats the expected draws by hand. The number and order of draws are thus part of
 * what is tested, and one draw more or less would shift all results after it.
 */
#include "framework/core/LinqUtility.h"
#include "framework/core/Lottery.h"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <numeric>

namespace Vantor {
namespace {

using namespace LinqUtility;
namespace Random = Engine::Random;

/// How many numbers `action` draws.
int DrawsOf(const std::function<void()>& action) {
    const auto draw = [] { return Random::Range(0, 1 << 30); };
    Random::Seed(7);
    action();
    // The draw that follows the action marks where it left the generator. Replaying from the same
    // seed and counting up to that value gives the action's draws, zero if it comes first. The
    // wide range makes an earlier chance match unlikely.
    const int next = draw();
    Random::Seed(7);
    int draws = 0;
    while (draw() != next)
        ++draws;
    return draws;
}

template <class Range>
auto ToVector(Range&& range) {
    std::vector<std::ranges::range_value_t<Range>> elements;
    std::ranges::copy(range, std::back_inserter(elements));
    return elements;
}

TEST(LotteryUtil, DrawsOnlyWhenTheAnswerIsOpen) {
    // Percentages up to 0 always lose and those from 100 always win, without using up a random
    // number.
    for (const int percent : {-5, 0, 100, 250})
        EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(LotteryUtil::Draw(percent), percent > 0); }), 0);
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        Random::Seed(seed);
        // 30 percent means a draw below 3000 out of 10,000.
        const bool expected = Random::Range(0, 10'000) < 3000;
        Random::Seed(seed);
        ASSERT_EQ(LotteryUtil::Draw(30), expected);
    }
}

TEST(Lottery, DrawsByWeightOrEvenlyWithoutAny) {
    Lottery<char> lottery;
    int index = -1;
    // An empty lottery gives a default item and sets the index to 0.
    EXPECT_EQ(lottery.Draw(index), '\0');
    EXPECT_EQ(index, 0);

    const auto shares = [&] {
        std::vector<double> counts(3);
        for (int draw = 0; draw < 10'000; ++draw) {
            const char item = lottery.Draw(index);
            EXPECT_EQ(item, 'a' + index);
            // 10,000 draws of 1e-4 each add up to 1, so the counts are shares.
            counts[index] += 1e-4;
        }
        return counts;
    };
    using testing::DoubleNear;
    for (const char item : {'a', 'b', 'c'})
        lottery.Add(item, 0);
    // Neither index exists, so these calls change nothing and all weights stay zero.
    lottery.UpdateWeight(3, 100);
    lottery.UpdateWeight(-1, 100);
    EXPECT_THAT(shares(), testing::Each(DoubleNear(0.333, 0.02)));

    lottery.UpdateWeight(0, 1);
    lottery.UpdateWeight(2, 3);
    // Weights 1, 0 and 3 make 1/4, none and 3/4. Once any weight is set, an item without one is
    // not drawn.
    EXPECT_THAT(shares(), testing::ElementsAre(DoubleNear(0.25, 0.02), 0, DoubleNear(0.75, 0.02)));
}

TEST(Shuffle, SortsStablyByFreshKeysOnEachEnumeration) {
    std::vector<int> source(1000); // Enough for keys to collide.
    std::iota(source.begin(), source.end(), 0);
    // Shuffle is lazy: keys are drawn when the result is enumerated, not when it is made.
    EXPECT_EQ(DrawsOf([&] { Shuffle(source); }), 0);

    Random::Seed(3);
    auto shuffled = Shuffle(source);
    const auto orders = {ToVector(shuffled), ToVector(shuffled)};
    Random::Seed(3);
    for (const std::vector<int>& order : orders) {
        // A multimap keeps equal keys in insertion order, as a stable sort does. The generator
        // runs on between the two orders, so the second is checked against the next 1000 keys.
        std::multimap<int, int> byKey;
        for (const int element : source)
            byKey.emplace(Random::Range(0, 10'000), element);
        EXPECT_EQ(order, ToVector(std::views::values(byKey)));
    }
}

TEST(RandomOrDefault, DrawsOnceFromAListAndShufflesAnyOtherSequence) {
    EXPECT_EQ(DrawsOf([] { EXPECT_EQ(RandomOrDefault(std::vector<int>()), 0); }), 0);
    EXPECT_EQ(DrawsOf([] { EXPECT_EQ(RandomOrDefault(std::list<int*>()), nullptr); }), 0);
    EXPECT_EQ(DrawsOf([] { EXPECT_EQ(RandomOrDefault(std::vector{4, 4, 4}), 4); }), 1);

    const std::vector<std::optional<int>> some = {0, std::nullopt, 0};
    // The filtered sequence is no list, so it is shuffled, with one key for each of its two
    // values. Zero counts as a value, not as null.
    EXPECT_EQ(DrawsOf([&] { EXPECT_EQ(RandomOrDefault(NotNull(some)), 0); }), 2);
    EXPECT_EQ(ToVector(IsNull(some)).size(), 1u);
    EXPECT_EQ(ToVector(NotNull(std::vector{0, 1})).size(), 2u);
}

} // namespace
} // namespace Vantor
