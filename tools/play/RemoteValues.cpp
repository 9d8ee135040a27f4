/*
 * Answers configuration lookups from two maps of texts, the game's defaults and the values fixed
 * at construction, and derives numbers from the text on demand.
 */
#include "play/RemoteValues.h"

#include "engine/core/Numeric.h"
#include "engine/core/ParseNumber.h"

#include <fmt/format.h>

namespace Play {

Engine::Task<> RemoteValues::SetDefaults(const std::vector<Default>& defaults) {
    for (const Default& entry : defaults)
        _defaults[entry.key] = std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.value);
    return Engine::Task<>::Completed();
}

RemoteValues::Value RemoteValues::GetValue(std::string_view key) const {
    Value value;
    // The later map wins, so a fixed value replaces a default.
    for (const Values* texts : {&_defaults, &_values})
        if (const auto found = texts->find(key); found != texts->end())
            value.text = found->second;
    if (const auto number = Engine::ParseNumber<double>(value.text)) {
        value.number = *number;
        // Parsing the integer directly keeps digits that a double would round, such as those of
        // 9007199254740993.
        value.integer = Engine::ParseNumber<std::int64_t>(value.text).value_or(Engine::Truncate<std::int64_t>(*number));
    }
    return value;
}

} // namespace Play
