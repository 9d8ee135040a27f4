/*
 * Fetches a JSON object of settings over HTTP and keeps it in three maps of texts: defaults,
 * fetched and active. A fetch, or the cache file read at construction, fills only the fetched
 * values. They become visible to GetValue when Activate copies them to the active ones, so values
 * do not change in the middle of a run unasked.
 */
#include "desktop/services/HttpRemoteConfig.h"

#include "engine/core/Numeric.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Digest.h"
#include "engine/io/File.h"
#include "engine/services/Clock.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Desktop {
namespace {

using namespace Engine;
using nlohmann::json;

/// The strings and numbers of an object, as texts.
auto ToTexts(const json& object) {
    // Checked first because items() also accepts an array and would use the indices as keys.
    if (!object.is_object())
        throw std::runtime_error("The remote configuration is not a JSON object");
    std::map<std::string, std::string, std::less<>> texts;
    // The string "5" and the number 5 both become the text "5". Booleans, nulls, arrays and nested
    // objects are left out.
    for (const auto& [key, value] : object.items())
        if (value.is_string() || value.is_number())
            texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return texts;
}

/// Tells one address from another without holding its secret.
json Fingerprint(const std::string& url) {
    return Md5(AsBytes(url));
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(HttpRequest request, const std::filesystem::path& dataFolder)
    : _request(std::move(request)), _cacheFile(dataFolder / "remote-config.json") {
    if (!_request.url.empty())
        ReadCache();
}

Task<> HttpRemoteConfig::SetDefaults(const std::vector<Default>& defaults) {
    _defaults.clear();
    for (const Default& entry : defaults)
        _defaults[entry.key] = std::visit([](const auto& value) { return fmt::format("{}", value); }, entry.value);
    return Task<>::Completed();
}

Task<> HttpRemoteConfig::Fetch(std::chrono::seconds cacheExpiry) {
    // A time in the future was read from a clock that has been set back since.
    const std::int64_t age = _fetchTime ? SaturatingSubtract(Clock::Current().UnixTime(), *_fetchTime) : -1;
    // With an expiry of 3600, values fetched 600 seconds ago are kept and nothing is sent. An
    // expiry of 0 always downloads, as does a missing fetch time, which counts as -1.
    if (age >= 0 && age < cacheExpiry.count()) {
        _status = FetchStatus::Success;
        return Task<>::Completed();
    }
    Task<> task;
    Scheduler::Start(this, Download(task));
    return task;
}

Task<bool> HttpRemoteConfig::Activate() {
    // The exchange returns the former active values, so the result tells whether anything changed.
    // A second call without a new fetch gives false.
    return Task<bool>::Completed(std::exchange(_active, _fetched) != _fetched);
}

RemoteConfigService::Value HttpRemoteConfig::GetValue(std::string_view key) const {
    Value value;
    for (const Texts* texts : {&_defaults, &_active}) {
        const auto found = texts->find(key);
        if (found == texts->end())
            continue;
        value.text = found->second;
        if (const auto number = ParseNumber<double>(value.text)) {
            value.number = *number;
            // Parsed separately, because a double cannot hold every large 64-bit integer exactly.
            // A text such as "2.5" is no integer and falls back to the truncated 2.
            value.integer = ParseNumber<std::int64_t>(value.text).value_or(Truncate<std::int64_t>(*number));
        }
    }
    return value;
}

Routine HttpRemoteConfig::Download(Task<> task) {
    try {
        // Thrown inside the try, so a missing address ends the task as a failure like any other
        // error.
        if (_request.url.empty())
            throw std::runtime_error("The remote configuration has no address");
        const Task<HttpResponse> answer = HttpClient::Current().Send(_request);
        const HttpResponse response = co_await answer;
        if (!response.IsSuccess())
            throw std::runtime_error(fmt::format("The remote configuration's server answered {}", response.status));

        // Parsing and conversion finish before the assignment, so a bad answer leaves the earlier
        // values and their time in place.
        _fetched = ToTexts(json::parse(response.body));
        // Must be set before WriteCache, which reads the optional without checking it.
        _fetchTime = Clock::Current().UnixTime();
        _status = FetchStatus::Success;
        WriteCache();
        task.Complete();
    } catch (const std::exception&) {
        _status = FetchStatus::Failure;
        task.Fail(std::current_exception());
    }
}

void HttpRemoteConfig::ReadCache() {
    try {
        const json cache = json::parse(File::Read(_cacheFile));
        // Values cached from another address are ignored. The time's type is tested because get
        // would quietly convert a fraction to an integer.
        if (cache.at("address") != Fingerprint(_request.url) || !cache.at("time").is_number_integer())
            return;
        // The values come before the time: if they are damaged, no fetch time is set and the next
        // Fetch downloads.
        _fetched = ToTexts(cache.at("values"));
        _fetchTime = cache.at("time").get<std::int64_t>();
        _status = FetchStatus::Success;
    } catch (const std::exception&) {
        // Missing or damaged: the next fetch replaces it.
    }
}

void HttpRemoteConfig::WriteCache() const {
    const json cache = {{"address", Fingerprint(_request.url)}, {"time", *_fetchTime}, {"values", _fetched}};
    // Written beside the cache and then renamed over it, so an interrupted write leaves the old
    // cache whole.
    const std::filesystem::path temporaryFile = _cacheFile.string() + ".tmp";
    try {
        File::Write(temporaryFile, AsBytes(cache.dump()));
        File::Rename(temporaryFile, _cacheFile);
    } catch (const FileError&) {
        // The values still serve this run.
    }
}

} // namespace Desktop
