/*
 * Writes each event as one line of JSON, stamped with the engine's clock.
 */
#include "desktop/services/AnalyticsFile.h"

#include "engine/services/Clock.h"

#include <nlohmann/json.hpp>

namespace Desktop {

void AnalyticsFile::LogEvent(std::string_view name) {
    const nlohmann::ordered_json line = {{"time", Engine::Clock::Current().UnixTime()}, {"event", name}};
    // Bytes that are not UTF-8 are replaced, where the default would throw.
    _file.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace Desktop
