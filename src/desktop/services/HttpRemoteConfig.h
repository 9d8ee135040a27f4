#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/HttpClient.h"
#include "engine/services/RemoteConfigService.h"

#include <filesystem>
#include <map>
#include <optional>

namespace Desktop {

/// Remote configuration from a flat JSON object at a web address. The last fetch that succeeded is kept in
/// "remote-config.json", and a failure leaves that alone: a player who goes offline keeps the same rules.
class HttpRemoteConfig final : public Engine::RemoteConfigService, public Engine::Tracked {
public:
    /// With no address in the request, every fetch fails and the defaults stand.
    HttpRemoteConfig(Engine::HttpRequest request, const std::filesystem::path& dataFolder);

    Engine::Task<> SetDefaults(const std::vector<Default>& defaults) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    Engine::Task<> Fetch(std::chrono::seconds cacheExpiry) override;
    Engine::Task<bool> Activate() override;
    /// The numeric views of a published text that is not a number are those of the default.
    Value GetValue(std::string_view key) const override;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    Engine::Routine Download(Engine::Task<> task);
    void ReadCache();
    void WriteCache() const;

    Engine::HttpRequest _request;
    std::filesystem::path _cacheFile;
    FetchStatus _status = FetchStatus::Pending;
    std::optional<std::int64_t> _fetchTime;
    Texts _defaults;
    Texts _fetched;
    Texts _active;
};

} // namespace Desktop
