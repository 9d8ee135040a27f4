/*
 * Answers HTTP requests on a loopback port from a background thread, one client at a time. The
 * constructor opens the listener and prepares the answer before it starts the thread; `Serve` then
 * reads a request, stores it under the mutex that `Requests` also takes, and replies.
 */
#include "support/WebServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace Tests {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 30s;

bool AwaitInput(int socket, const std::stop_token& stop) {
    constexpr auto SLICE = 5ms;
    pollfd wanted{.fd = socket, .events = POLLIN};
    // Waits 5 ms at a time, up to 6000 times for the 30 s, so that a stop request is noticed soon.
    // A hang-up also ends the wait, as `poll` reports it.
    for (auto slices = PATIENCE / SLICE; slices > 0 && !stop.stop_requested(); --slices)
        if (poll(&wanted, 1, SLICE.count()) > 0)
            return true;
    return false;
}

bool IsWhole(const std::string& request) {
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    const std::size_t length = request.find(LENGTH);
    // Without a length header, `length` is `npos`, which is greater than `headEnd`, so the blank
    // line completes the request. With a length of 5 and `headEnd` at 100, it takes 100 + 4 + 5 =
    // 109 bytes.
    return headEnd != request.npos &&
           (length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + LENGTH.size())));
}

std::string ReadRequest(int socket, const std::stop_token& stop) {
    std::string request;
    char block[4096];
    while (!IsWhole(request) && AwaitInput(socket, stop)) {
        const ssize_t count = recv(socket, block, sizeof block, 0);
        if (count <= 0)
            break;
        request.append(block, count);
    }
    return request;
}

} // namespace

WebServer::WebServer(int status, const std::string& body, const std::string& headers)
    : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so the system picks a free one, and `getsockname` writes
    // it back for the URL.
    if (bind(_listener, generic, size) != 0 || listen(_listener, 8) != 0 || getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    _url = fmt::format("http://127.0.0.1:{}/secret", ntohs(address.sin_port));

    const std::string answer = fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                                           status, body.size(), headers, body);
    _thread = std::jthread([=, this](const std::stop_token& stop) { Serve(stop, status == SILENT ? "" : answer); });
}

WebServer::~WebServer() {
    // Assigning an empty thread asks the old one to stop and joins it, so the listener is closed
    // only after `Serve` has left it.
    _thread = {};
    close(_listener);
}

std::vector<std::string> WebServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void WebServer::Serve(const std::stop_token& stop, const std::string& answer) {
    while (AwaitInput(_listener, stop)) {
        const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        const timeval sendLimit{.tv_sec = PATIENCE.count()};
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
        const std::string request = ReadRequest(client, stop);
        {
            const std::scoped_lock lock(_mutex);
            _requests.push_back(request);
        }
        // Nothing is sent for `SILENT`, and the client is left waiting on an open connection.
        // `MSG_NOSIGNAL` keeps a client that has already gone from ending the test process with
        // SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        AwaitInput(client, stop); // Until the client hangs up.
        close(client);
    }
}

void RepeatUntil(const std::function<void()>& step, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!isDone()) {
        // A failed assertion returns from this function only, so the caller's test runs on after
        // it.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "Gave up waiting";
        std::this_thread::sleep_for(1ms);
        step();
    }
}

} // namespace Tests
