#pragma once

#include "engine/services/RemoteConfigService.h"

#include <map>
#include <string>

namespace Play {

/// Remote configuration values that an operator might publish, fixed for the run. Made after the host's own service,
/// it covers it; the game's defaults stand for every other key.
class RemoteValues final : public Engine::RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit RemoteValues(Values values) : _values(std::move(values)) {}

    Engine::Task<> SetDefaults(const std::vector<Default>& defaults) override;
    FetchStatus LastFetchStatus() const override { return FetchStatus::Success; }
    Engine::Task<> Fetch(std::chrono::seconds) override { return Engine::Task<>::Completed(); }
    Engine::Task<bool> Activate() override { return Engine::Task<bool>::Completed(false); }
    Value GetValue(std::string_view key) const override;

private:
    Values _values;
    Values _defaults;
};

} // namespace Play
