#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    enum class Method { Get, Post };

    struct Header {
        std::string name;
        std::string value;
    };

    Method method = Method::Get;
    /// http or https. It may hold a secret: never log or show it.
    std::string url;
    std::vector<Header> headers;
    /// Sent as it is, with `Post`.
    std::string body;
    /// Real time for the whole exchange; above 0.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
};

struct HttpResponse {
    static constexpr std::size_t MAX_BODY_SIZE = 1 << 20;

    int status = 0;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

class HttpClient : public Service<HttpClient> {
public:
    virtual ~HttpClient() = default;

    /// Never blocks and never throws. The task completes with the server's answer, whatever its status. It fails when
    /// there is no whole answer in time, the body is too large or the certificate is not trusted, with a message that
    /// does not hold the address.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

} // namespace Engine
