#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Values that an operator publishes. Fetched ones are kept between runs, and take effect when they are activated.
class RemoteConfigService : public Service<RemoteConfigService> {
public:
    /// `Pending` until a fetch has ended.
    enum class FetchStatus { Success, Failure, Pending };

    struct Default {
        std::string key;
        std::variant<int, float, std::string> value;
    };

    /// Three views of one value.
    struct Value {
        std::string text;
        std::int64_t integer = 0;
        double number = 0;
    };

    virtual ~RemoteConfigService() = default;

    virtual Task<> SetDefaults(const std::vector<Default>& defaults) = 0;

    /// Of this run's last fetch or, before that, of the one kept from an earlier run.
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Asks nobody while the values it has are younger than `cacheExpiry`.
    virtual Task<> Fetch(std::chrono::seconds cacheExpiry) = 0;
    /// Gives whether any value changed.
    virtual Task<bool> Activate() = 0;

    /// The active value, else the default, else zero and empty text.
    virtual Value GetValue(std::string_view key) const = 0;
};

} // namespace Engine
