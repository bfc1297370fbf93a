/*
 * Tests web requests in two ways: through a fake transport that answers in-process, and through
 * libcurl against a small server running on its own thread. A request gives back an operation that
 * completes when the web system is polled, by Frames or by PollUntilDone, while refused URLs and
 * aborted requests complete without a poll. The server keeps what the client sent and hands it
 * over once its thread has ended.
 */
#include "engine/Web.h"

#include "helpers/EngineTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using engine::Web;
using engine::WebRequest;
using engine::WebResponse;

namespace {
// A one-connection HTTP server on the loopback interface, so the libcurl path is tested without
// leaving the machine.
class LoopbackServer {
public:
    // With answer set to false the server still accepts and reads the request, but then holds the
    // connection open in silence until it is stopped.
    explicit LoopbackServer(std::string reply, bool answer = true) : reply_(std::move(reply)), answer_(answer) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        listen(fd_, 4);
        // Binding to port 0 lets the system pick a free port, so nothing clashes with a fixed one;
        // the chosen number is read back here for Url().
        socklen_t len = sizeof(addr);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started after listen(), so Serve has a listening socket to accept on, and a client that
        // connects early waits in the queue.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() { Finish(); }
    // Stops serving and gives what the client sent.
    std::string Finish() {
        // Set before the join, since a silent server loops until it sees this flag.
        stop_ = true;
        if (fd_ >= 0) {
            // On Linux this wakes an accept() that is still waiting, so the join below can end
            // even if no client ever connected.
            shutdown(fd_, SHUT_RDWR);
            close(fd_);
            fd_ = -1;
        }
        // Serve writes received without a lock, so it may be read only after the join. The
        // destructor's second call finds no socket and no thread left, and just returns the text.
        if (thread_.joinable()) thread_.join();
        return received;
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
private:
    std::string received;

    void Serve() {
        int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char buf[4096];
        // Read the head and any body that came with it.
        for (int i = 0; i < 20 && received.find("\r\n\r\n") == std::string::npos; ++i) {
            // TCP may deliver the head in pieces, so reading goes on until the blank line, a
            // closed connection or 20 reads.
            ssize_t n = recv(client, buf, sizeof(buf), 0);
            if (n <= 0) break;
            received.append(buf, static_cast<size_t>(n));
        }
        size_t head = received.find("\r\n\r\n");
        size_t lengthAt = received.find("Content-Length: ");
        if (head != std::string::npos && lengthAt != std::string::npos) {
            // 16 is the length of "Content-Length: ", so the number starts right there.
            size_t want = std::stoul(received.substr(lengthAt + 16));
            // The 4 covers the blank line's "\r\n\r\n". With head at 100 and a body of 5 bytes,
            // reading goes on until 109 bytes are in.
            while (received.size() < head + 4 + want) {
                ssize_t n = recv(client, buf, sizeof(buf), 0);
                if (n <= 0) break;
                received.append(buf, static_cast<size_t>(n));
            }
        }
        if (answer_) send(client, reply_.data(), reply_.size(), 0);
        else
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        close(client);
    }
    std::string reply_;
    bool answer_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the test's thread sets it while the server's thread polls it.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// Content-Length must match the body: 5 for "hello". Change both together.
const char* REPLY = "HTTP/1.1 200 OK\r\nDate: Tue, 05 Mar 2024 10:20:30 GMT\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";

// Returns quietly when the time runs out as well, so callers check isDone() afterwards.
void PollUntilDone(const std::shared_ptr<engine::WebOperation>& op, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!op->isDone() && std::chrono::steady_clock::now() < end) {
        Web::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
} // namespace

class WebTest : public EngineTest {
protected:
    void TearDown() override {
        // Pending requests go first, so none is left over for the next test. The fake transports
        // capture locals of the test body by reference, and those are gone by now, so the
        // transport must not be called again.
        Web::AbortAll();
        Web::SetTransport(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(WebTest, OnlyHttpAndHttpsUrlsAreAllowed) {
    struct Case { const char* url; bool allowed; };
    // The scheme's case does not matter, but a host is required, and a space or a line break
    // anywhere in the URL refuses it.
    for (Case c : {Case{"https://time.test/", true}, Case{"http://127.0.0.1:8080/x?y=1", true}, Case{"HTTPS://A.TEST", true},
                   Case{"ftp://files.test/", false}, Case{"file:///etc/passwd", false}, Case{"market://details?id=x", false},
                   Case{"https://", false}, Case{"https:///path", false}, Case{"https://a.test/with space", false},
                   Case{"https://a.test/\nHost: b", false}, Case{"javascript:alert(1)", false}, Case{"", false}})
        EXPECT_EQ(Web::IsAllowedUrl(c.url), c.allowed) << c.url;
    EXPECT_TRUE(Web::IsHttpsUrl("https://a.test/"));
    EXPECT_FALSE(Web::IsHttpsUrl("http://a.test/"));
}

TEST_F(WebTest, FakeTransportAnswersAtTheNextPoll) {
    std::vector<WebRequest> seen;
    Web::SetTransport([&](const WebRequest& r) {
        seen.push_back(r);
        WebResponse ok;
        ok.status = 200;
        ok.body = "pong";
        ok.headers.push_back({"date", "Tue, 05 Mar 2024 10:20:30 GMT"});
        return ok;
    });
    // Asks for 60 seconds so that the check on seen[0] can show the limit being applied before the
    // transport gets the request.
    auto op = Web::Post("https://events.test/events.php", "{}", "application/json", 60);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(seen.empty());
    Frames(1); // the web system polls in the input phase
    ASSERT_TRUE(op->isDone());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, engine::WebMethod::Post);
    EXPECT_EQ(seen[0].contentType, "application/json");
    EXPECT_LE(seen[0].timeoutSeconds, Web::MAX_TIMEOUT); // a caller cannot ask for a long wait
    EXPECT_TRUE(op->response().Succeeded());
    // Stored as "date" and asked for as "Date": header names are matched without regard to case.
    ASSERT_NE(op->response().Header("Date"), nullptr);
}

TEST_F(WebTest, RefusedUrlNeverReachesTheTransport) {
    int calls = 0;
    Web::SetTransport([&](const WebRequest&) {
        ++calls;
        return WebResponse{};
    });
    auto op = Web::Get("file:///etc/passwd");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->response().networkError);
    EXPECT_TRUE(Web::Get("gopher://x.test/")->response().networkError);
    // Polls once more to show that the refused requests were not merely queued for later.
    Frames(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(WebTest, AbortCompletesWithAnError) {
    Web::SetTransport([](const WebRequest&) { return WebResponse{}; });
    auto op = Web::Get("https://slow.test/");
    op->Abort();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->response().error, "aborted");
    // No poll has run since Get, so Abort itself takes the request off the pending list.
    EXPECT_EQ(Web::PendingCount(), 0u);
}

TEST_F(WebTest, LibcurlGetReadsStatusHeadersAndBody) {
    LoopbackServer server(REPLY);
    // The request's 3 seconds are shorter than the 5 of polling, so a stuck transfer ends with an
    // error to print instead of an unfinished operation.
    auto op = Web::Get(server.Url("/time"), 3);
    PollUntilDone(op, 5);
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->response().networkError) << op->response().error;
    EXPECT_EQ(op->response().status, 200);
    EXPECT_EQ(op->response().body, "hello");
    ASSERT_NE(op->response().Header("date"), nullptr);
    EXPECT_EQ(*op->response().Header("DATE"), "Tue, 05 Mar 2024 10:20:30 GMT");
}

TEST_F(WebTest, LibcurlPostSendsBodyAndContentType) {
    LoopbackServer server(REPLY);
    auto op = Web::Post(server.Url("/events.php"), R"({"event_name":"x"})", "application/json", 3);
    PollUntilDone(op, 5);
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(op->response().status, 200);
    // Ends the server's thread first, so the complete request is there to search.
    std::string received = server.Finish();
    EXPECT_NE(received.find("POST /events.php"), std::string::npos);
    EXPECT_NE(received.find("Content-Type: application/json"), std::string::npos);
    EXPECT_NE(received.find(R"({"event_name":"x"})"), std::string::npos);
}

TEST_F(WebTest, LibcurlGetStopsAtItsTimeout) {
    LoopbackServer silent("", false);
    auto start = std::chrono::steady_clock::now();
    auto op = Web::Get(silent.Url(), 0.3);
    PollUntilDone(op, 5);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->response().networkError);
    // Well above the 0.3 seconds asked for, to allow for a slow machine, yet below the 5 of
    // PollUntilDone, so it is the request's own timeout that ended it.
    EXPECT_LT(took, 2.0);
}
