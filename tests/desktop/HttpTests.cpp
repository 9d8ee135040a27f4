/*
 * Runs the HTTP client against small local servers and checks what a request sends, what a reply
 * gives back and how a failure reads. A request is a task that the test waits for by stepping the
 * game until it is done, so frames and network work advance together. An HTTP status such as 404
 * is an ordinary result, while a transport failure arrives as a std::runtime_error.
 */
#include "support/GameTest.h"
#include "support/WebServer.h"

namespace Desktop {
namespace {

using namespace Engine;
using namespace Tests;
using namespace testing;

class Http : public GameTest {
protected:
    // Steps frames until the task reports that it is done. A failed request leaves this call as an
    // exception, which the failure tests catch around it.
    HttpResponse Exchange(const HttpRequest& request) {
        const Task<HttpResponse> task = HttpClient::Current().Send(request);
        RepeatUntil([&] { Step(); }, [&] { return task.IsDone(); });
        return task.Result();
    }
};

TEST_F(Http, APostCarriesItsHeadersAndItsRawBodyWhileAnotherRequestHangs) {
    const WebServer silent(WebServer::SILENT, "");
    const Task<HttpResponse> hanging = HttpClient::Current().Send({.url = silent.Url()});

    const WebServer server(404, "gone");
    // The explicit length keeps the NUL byte in the body: a plain literal would end after its
    // first 5 bytes. The 11 count é as two bytes of UTF-8.
    const std::string body("{\"a\":\0\"é\"}", 11);
    const HttpResponse response = Exchange({.method = HttpRequest::Method::Post,
                                            .url = server.Url(),
                                            .headers = {{"Content-Type", "application/json"}, {"X-Two", "2"}},
                                            .body = body});
    EXPECT_THAT(response, FieldsAre(404, "gone"));
    // One element in the list also means that the request was sent just once. The body must follow
    // the blank line directly, unescaped and uncut.
    EXPECT_THAT(server.Requests(), ElementsAre(AllOf(StartsWith("POST /secret "), EndsWith("\r\n\r\n" + body),
                                                     HasSubstr("\r\nContent-Type: application/json\r\nX-Two: 2\r\n"))));
    EXPECT_FALSE(hanging.IsDone());
}

TEST_F(Http, AFailureGivesItsReasonButNotTheAddress) {
    WriteText(DataFile("secret"), "private");
    const std::string file = "file://" + DataFile("secret").string();
    const WebServer silent(WebServer::SILENT, "");
    const WebServer flood(200, std::string(HttpResponse::MAX_BODY_SIZE + 1, 'x'));
    const WebServer toFile(302, "", "Location: " + file + "\r\n");
    const WebServer toItself(302, "", "Location: /secret\r\n");
    // The temporary server is gone at the end of this statement, so its address is one where
    // nothing listens any more.
    const std::string closed = WebServer(200, "").Url();

    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = silent.Url(), .timeLimit = std::chrono::milliseconds(100)}, "Timeout"},
        {{.url = flood.Url()}, "too large"},
        {{.url = file}, "protocol"},
        {{.url = toFile.Url()}, "protocol"},
        {{.url = toItself.Url()}, "redirects"},
        {{.url = closed}, "connect"},
        {{.url = ""}, "URL"},
    };
    for (const auto& [request, reason] : cases)
        EXPECT_THAT([&] { Exchange(request); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(reason), Not(ContainsRegex("secret|127")))));
}

TEST_F(Http, AServerThatSignedItsOwnCertificateIsRefused) {
    // Keeps a proxy set in the environment from standing between the client and the loopback
    // address.
    setenv("no_proxy", "127.0.0.1", 1);
    const std::string command = "cd '" + dataFolder.Path().string() + R"(' && exec 2> log &&
        openssl req -x509 -newkey ed25519 -noenc -subj /CN=test -addext subjectAltName=IP:127.0.0.1 \
            -keyout key -out crt &&
        timeout 30 openssl s_server -accept 127.0.0.1:0 -naccept 1 -www -no_dhe -key key -cert crt)";
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
    char address[32] = "";
    // Blocks until openssl prints the address it listens on, which tells the test the chosen port
    // and that the server is ready.
    ASSERT_EQ(std::fscanf(server.get(), "ACCEPT %31s", address), 1) << ReadText(DataFile("log"));

    const HttpRequest request{.url = fmt::format("https://{}/", address)};
    EXPECT_THAT([&] { Exchange(request); }, ThrowsMessage<std::runtime_error>(HasSubstr("certificate")));
}

} // namespace
} // namespace Desktop
