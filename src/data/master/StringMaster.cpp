/*
 * Looks up texts by key and writes a remaining time in words. The static methods ask
 * `TextProvider` for their texts, since they have no table of their own.
 */
#include "data/master/StringMaster.h"

#include "framework/core/Providers.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor {

void StringMaster::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                             Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _table);
}

std::string StringMaster::FindText(std::string_view textKey) const {
    const std::string* text = _table.Find(textKey);
    return text ? *text : std::string(textKey);
}

std::string StringMaster::DefaultDialogTitle() {
    return TextProvider::Find(DefaultDialogTitleKey());
}

std::string StringMaster::FormatRemainTime(int remainSec) {
    constexpr int MINUTE = 60;
    constexpr int HOUR = 60 * MINUTE;
    constexpr int DAY = 24 * HOUR;
    const auto unit = TextProvider::Find;

    const int remain = std::max(remainSec, 0);
    // The comparison is strict, so exactly 86,400 seconds still show as 24 hours and 00 minutes,
    // while 90,000 show as 1 day and 1 hour. Likewise 3,600 seconds show as 60 minutes and 00
    // seconds.
    if (remain > DAY)
        return fmt::format("{}{}{}{}", remain / DAY, unit("day"), remain % DAY / HOUR, unit("hour"));
    if (remain > HOUR)
        return fmt::format("{:02}{}{:02}{}", remain / HOUR, unit("hour"), remain % HOUR / MINUTE, unit("min"));
    return fmt::format("{:02}{}{:02}{}", remain / MINUTE, unit("min"), remain % MINUTE, unit("sec"));
}

} // namespace Vantor
