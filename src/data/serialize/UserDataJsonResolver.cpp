/*
 * Describes the JSON layout of the player's save and registers a formatter for each of its
 * records. UserData is the root: its keys lead to the single records and, under "5", to the list
 * of areas, each of which holds its own sharks under "2". In UserData, UserAreaData and
 * UserCurrencyData the members stand in the same order as the constructor parameters and the
 * values passed to WriteJsonRecord, so a new member has to go into the same position in all three.
 * In the play data the next new key is "11"; the gaps at "0", "4" and "7" stay empty.
 */
#include "data/serialize/UserDataJsonResolver.h"

#include "data/user/UserData.h"
#include "engine/io/json/CollectionFormatters.h"
#include "engine/io/json/RecordFormatter.h"

namespace Vantor::Formatters {

using namespace Engine;

// These keys are in players' saves: a new member takes a new key, and none is ever changed or used again.
// clang-format off
using UserDataFormatter = RecordFormatter<UserData,
    JsonMember<"v", std::string>,
    JsonMember<"0", UserTutorialData>,
    JsonMember<"1", UserSettingData>,
    JsonMember<"2", UserCurrencyData>,
    JsonMember<"3", UserPlayData>,
    JsonMember<"4", UserVideoRewardData>,
    JsonMember<"5", UserData::AreaList>,
    JsonMember<"6", int>>;                     // currentAreaIndex

using UserTutorialDataFormatter = RecordFormatter<UserTutorialData,
    JsonMember<"0", int>>;                     // flag

using UserSettingDataFormatter = RecordFormatter<UserSettingData,
    JsonMember<"0", int>,                      // seVolume
    JsonMember<"1", int>,                      // bgmVolume
    JsonMember<"2", int>,                      // language
    JsonMember<"3", int>,                      // graphicsSetting
    JsonMember<"4", int>,                      // bgmIndex
    JsonMember<"5", int>>;                     // disableSharkBite

using UserCurrencyDataFormatter = RecordFormatter<UserCurrencyData,
    JsonMember<"0", Observable<int>>,          // point
    JsonMember<"1", int>,                      // pointGainHistory
    JsonMember<"2", int>>;                     // pointConsumeHistory

using UserPlayDataFormatter = RecordFormatter<UserPlayData,
    JsonMember<"1", UnixTime>,                 // playStartTime
    JsonMember<"2", int>,                      // playDays
    JsonMember<"3", UnixTime>,                 // lastLoginTime
    JsonMember<"5", UnixTime>,                 // receivedPointTime
    JsonMember<"6", int>,                      // appReviewRequested
    JsonMember<"8", UnixTime>,                 // tovelEscapeCheckTime
    JsonMember<"9", int>,                      // reviewFlag1
    JsonMember<"10", std::string>>;            // userId

using UserVideoRewardDataFormatter = RecordFormatter<UserVideoRewardData,
    JsonMember<"0", UnixTime>>;                // lastPlayedAt

using UserAreaDataFormatter = RecordFormatter<UserAreaData,
    JsonMember<"0", UnixTime>,                 // fishSupplyTime
    JsonMember<"1", UnixTime>,                 // planktonFinishTime
    JsonMember<"2", UserAreaData::SharkList>>;

using UserSharkDataFormatter = RecordFormatter<UserSharkData,
    JsonMember<"0", int>,                      // sharkType
    JsonMember<"1", UnixTime>,                 // createdAt
    JsonMember<"2", std::string>>;             // name
// clang-format on

UserDataJsonResolver::UserDataJsonResolver() {
    // The two list formatters serve the vectors of areas and sharks, whose elements are shared
    // pointers to records. The observable point balance has no entry here: its formatter is
    // registered by JsonResolver, which belongs to the same composite.
    Add<UserAreaDataFormatter, UserCurrencyDataFormatter, UserDataFormatter, UserPlayDataFormatter,
        UserSettingDataFormatter, UserSharkDataFormatter, UserTutorialDataFormatter, UserVideoRewardDataFormatter,
        ListFormatter<UserSharkData>, ListFormatter<UserAreaData>>();
}

} // namespace Vantor::Formatters
