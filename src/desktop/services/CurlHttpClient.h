#pragma once

#include "engine/services/HttpClient.h"

#include <memory>

namespace Desktop {

class CurlHttpClient final : public Engine::HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request) override;

    /// Once a frame: moves the transfers on and ends the tasks of the finished ones. Costs nothing while there are
    /// none.
    void Poll();
    bool IsIdle() const { return !_session; }

private:
    class Transfer;
    class Session;

    /// Only while something is under way.
    std::unique_ptr<Session> _session;
};

} // namespace Desktop
