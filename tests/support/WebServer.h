#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tests {

/// A real HTTP server on the loopback address, which gives every request the same answer.
class WebServer {
public:
    /// A status with which it takes requests and never answers.
    static constexpr int SILENT = 0;

    /// Each header line ends in "\r\n".
    WebServer(int status, const std::string& body, const std::string& headers = "");
    ~WebServer();

    /// Its path holds the word "secret".
    const std::string& Url() const { return _url; }
    /// Each whole, as it came.
    std::vector<std::string> Requests() const;

private:
    void Serve(const std::stop_token& stop, const std::string& answer);

    int _listener;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
    std::jthread _thread;
};

/// Calls `step` until `isDone`, giving the network real time. Fails the test when that takes many seconds.
void RepeatUntil(const std::function<void()>& step, const std::function<bool()>& isDone);

} // namespace Tests
