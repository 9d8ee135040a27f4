#pragma once

#include "desktop/services/LogFile.h"
#include "engine/services/Analytics.h"

namespace Desktop {

/// Events as lines of "analytics.jsonl". Nothing is sent anywhere.
class AnalyticsFile final : public Engine::Analytics {
public:
    explicit AnalyticsFile(const std::filesystem::path& dataFolder) : _file(dataFolder / "analytics.jsonl") {}

    void LogEvent(std::string_view name) override;

private:
    LogFile _file;
};

} // namespace Desktop
