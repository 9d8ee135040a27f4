// Any JSON in the save: read it, work every time rule on what was read, and write it back.
#include "data/serialize/JsonResolver.h"
#include "data/user/UserData.h"
#include "engine/io/json/JsonError.h"
#include "engine/io/json/JsonSerializer.h"

#include <cstdint>
#include <limits>

namespace {

using namespace Vantor;

// Runs the read-only rules at each time first and the one that changes the areas last, so that
// every time sees the areas as they were read.
void WorkTheRules(UserData& data) {
    // The extremes and the values around zero drive the rules' time arithmetic to the ends of its
    // range.
    constexpr UnixTime TIMES[] = {std::numeric_limits<UnixTime>::min(), -1, 0, 1800000000,
                                  std::numeric_limits<UnixTime>::max()};
    for (const UnixTime now : TIMES) {
        for (int index = 0; index < data.AreaCount(); ++index) {
            const UserAreaData& area = *data.GetArea(index);
            const int supply = area.CalcCurrentFishSupply(now);
            // The supply must stay within 0 and the maximum, both included. The other results are
            // dropped: those calls need only return.
            if (supply < 0 || supply > UserAreaData::MAX_FISH_SUPPLY)
                __builtin_trap();
            (void)area.CalcRemainPlanktonSupply(now);
            (void)area.CalcFishSupplyNotificationDelay(now, 10);
            (void)area.HasPlankton();
            for (const auto& shark : area.Sharks())
                (void)shark->CalcDaysSpentTogether(now);
        }
        (void)data.PlayData().CalcReceivePoint(now);
        (void)data.PlayData().CalcElapsedSecSinceLastLogin(now);
    }
    (void)data.VideoRewardData().NextPlayableTime();
    for (int index = 0; index < data.AreaCount(); ++index)
        data.GetArea(index)->RecoverFishSupply(25, 1800000000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // This comes before the first read of a UserData, and runs again for each input.
    Serialize::JsonResolver::InitializeResolverIfNeeded();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<UserData> read;
    try {
        read = Engine::JsonSerializer::Deserialize<UserData>(text);
    } catch (const Engine::JsonError&) {
        // Only a JSON error counts as refused input. Any other exception leaves the function and
        // stops the fuzzer.
        return 0;
    }
    if (!read)
        return 0;
    // What was read must write and read back as itself.
    const std::string written = Engine::JsonSerializer::Serialize(*read);
    // This read stands outside the try block on purpose of the check: text that we wrote ourselves
    // must parse, so an error here stops the fuzzer too. The comparison is between the two written
    // texts.
    const std::optional<UserData> again = Engine::JsonSerializer::Deserialize<UserData>(written);
    if (!again || Engine::JsonSerializer::Serialize(*again) != written)
        __builtin_trap();
    // This follows the round trip because it changes the data.
    WorkTheRules(*read);
    return 0;
}
