/*
 * Sends web requests through libcurl while the game goes on running. `Send` starts a transfer in a
 * session made on demand and returns its task at once. `Poll` moves the transfers forward and
 * settles the tasks of those that have ended, so no answer arrives unless it is called regularly.
 * The session is dropped when no transfer is left or libcurl fails, and a request that cannot
 * start fails its task instead of throwing.
 */
#include "desktop/services/CurlHttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>

namespace Desktop {
namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;
using ResponseTask = Engine::Task<HttpResponse>;

constexpr long MOST_REDIRECTS = 5;

/// Only the library's fixed texts go in here: its detailed ones name the server.
std::runtime_error Failure(std::string_view reason) {
    return std::runtime_error(fmt::format("The web request failed: {}", reason));
}

} // namespace

// One request and its curl handle. The handle keeps raw pointers to this object and its body, so a
// transfer must stay where it was built.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, ResponseTask task)
        : _multi(multi), _request(std::move(request)), _task(std::move(task)) {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // To libcurl a limit of 0 means no limit at all.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeLimit.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a name lookup that hangs.
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);

        if (_request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // libcurl does not copy the body: `_request` has to keep it for as long as the handle
            // is in use.
            Set(CURLOPT_POSTFIELDS, _request.body.data());
        } else {
            // A POST does not follow redirects, so its caller gets the 3xx answer itself.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
            // A redirect may lead from http to https, but not from https down to http.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "http,https" : "https");
        }

        for (const auto& [name, value] : _request.headers)
            AddHeader(fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, _headers.get());

        // Last, when the handle is fully set up. If the constructor throws, the destructor does
        // not run, and the members alone free the handle and the headers.
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy.get()))
            throw Failure(curl_multi_strerror(code));
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle must leave `_multi` before `_easy` frees it. A transfer dropped midway
        // cancels its task, so that nobody waits for it forever.
        curl_multi_remove_handle(_multi, _easy.get());
        _task.Cancel();
    }

    bool Is(const CURL* easy) const { return _easy.get() == easy; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error is still an answer: a 404 completes the task with status 404, and only a
        // failed transfer fails it.
        if (result == CURLE_OK)
            _task.Complete({.status = static_cast<int>(status), .body = std::move(_received)});
        else
            _task.Fail(std::make_exception_ptr(
                Failure(result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result))));
    }

private:
    void Set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(_easy.get(), option, value))
            throw Failure(curl_easy_strerror(code));
    }

    void AddHeader(const std::string& line) {
        // Gives the head of the list, which is new only for the first header. Resetting to the
        // same pointer later would free the list in use. On failure the old list stays owned by
        // `_headers`.
        curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
        if (!list)
            throw std::bad_alloc();
        if (!_headers)
            _headers.reset(list);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) noexcept {
        std::string& received = static_cast<Transfer*>(self)->_received;
        // libcurl passes 1 as the element size, so `count` is in bytes. The error stops the
        // transfer with `CURLE_WRITE_ERROR`, which `Finish` words as an answer that is too large.
        if (received.size() + count > HttpResponse::MAX_BODY_SIZE)
            return CURL_WRITEFUNC_ERROR;
        received.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    HttpRequest _request;
    ResponseTask _task;
    std::string _received;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the headers and the body that it points to still
    // exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

class CurlHttpClient::Session {
public:
    Session() {
        // Static, so that the global set-up runs once per process and later sessions reuse its
        // result.
        static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (setUp == CURLE_OK)
            _multi.reset(curl_multi_init());
        if (!_multi)
            throw Failure(curl_easy_strerror(CURLE_FAILED_INIT));
    }

    void Start(HttpRequest request, ResponseTask task) {
        _transfers.emplace_back(_multi.get(), std::move(request), std::move(task));
    }

    /// False when there is nothing more to wait for.
    bool Advance() {
        int count = 0;
        // On an error `Poll` drops the session, which cancels the tasks of the transfers still in
        // it.
        if (curl_multi_perform(_multi.get(), &count) != CURLM_OK)
            return false;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
            const auto done = std::ranges::find_if(
                _transfers, [&](const Transfer& transfer) { return transfer.Is(message->easy_handle); });
            // The message is read before `erase`, because removing the handle invalidates it.
            done->Finish(message->data.result);
            _transfers.erase(done);
        }
        return !_transfers.empty();
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, curl_multi_cleanup};
    // Declared after `_multi`, so that the transfers leave it before it is cleaned up. A list also
    // never moves its elements, which their handles rely on.
    std::list<Transfer> _transfers;
};

// Defined here because destroying `_session` needs the complete `Session`.
CurlHttpClient::CurlHttpClient() = default;
CurlHttpClient::~CurlHttpClient() = default;

ResponseTask CurlHttpClient::Send(HttpRequest request) {
    ResponseTask task;
    try {
        if (!_session)
            _session = std::make_unique<Session>();
        _session->Start(std::move(request), task);
    } catch (const std::exception&) {
        task.Fail(std::current_exception());
    }
    return task;
}

void CurlHttpClient::Poll() {
    if (_session && !_session->Advance())
        _session.reset();
}

} // namespace Desktop
