#pragma once

#include "data/RemoteConfig.h"
#include "data/serialize/JsonResolver.h"
#include "engine/io/json/JsonSerializer.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

namespace Tests {

class DataTest : public GameTest {
protected:
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 24 * HOUR;

    DataTest() { Vantor::Serialize::JsonResolver::InitializeResolverIfNeeded(); }

    /// Does what a start of the game does about tuning, and waits for the end of it.
    void FetchTuning(const Engine::HttpRequest& request) {
        Desktop::CurlHttpClient http;
        const Desktop::HttpRemoteConfig service(request, dataFolder.Path());
        Vantor::RemoteConfig::Initialize();
        RepeatUntil([&] { http.Poll(); }, [&] { return http.IsIdle(); });
        Step(2);
    }

    /// Publishes a JSON object of tuning values and has the game take them.
    void Tune(const std::string& json) {
        std::filesystem::remove(DataFile("remote-config.json"));
        FetchTuning({.url = WebServer(200, json).Url()});
    }

    template <class T>
    static T FromJson(std::string_view json) {
        return Engine::JsonSerializer::Deserialize<T>(json).value();
    }
    static std::string ToJson(const auto& value) { return Engine::JsonSerializer::Serialize(value); }
};

} // namespace Tests
