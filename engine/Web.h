#pragma once
// Web requests over libcurl: GET (with the response's headers, such as "date") and POST of a body.
// Every request has a short timeout, only http and https URLs are accepted, and redirects are not
// followed. Requests advance once per frame (a system of the input phase) and are polled by their
// callers, so none ever holds a frame. Tests set a fake transport, so no test ever reaches the
// network.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebMethod { Get, Post };

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::string body;        // POST only
    std::string contentType; // POST only
    double timeoutSeconds = 0;
};

struct WebResponse {
    // No answer at all: refused URL, name lookup, connection, timeout, transport error.
    bool networkError = false;
    std::string error;
    long status = 0;
    std::string body;
    // Header names lower-cased, in the order received (of the last response on the connection).
    std::vector<std::pair<std::string, std::string>> headers;

    // The first header of that name (any case), or null.
    const std::string* Header(std::string_view name) const;
    // An answer with a 2xx status.
    bool Succeeded() const { return !networkError && status >= 200 && status < 300; }

    static WebResponse NetworkError(std::string why);
};

// A request in flight. Poll isDone() from a routine (WaitUntil) or from Update.
class WebOperation {
public:
    bool isDone() const { return done_; }
    const WebRequest& request() const { return request_; }
    const WebResponse& response() const { return response_; }
    // Drops the request; it completes at once with a network error "aborted".
    void Abort();

private:
    friend class Web;
    friend struct WebInternals;
    WebRequest request_;
    WebResponse response_;
    bool done_ = false;
    void* easy_ = nullptr; // CURL* while running on libcurl
    std::vector<std::string> headerLines_;
};

class Web {
public:
    // Seconds an asynchronous request may take, and the cap on any timeout a caller asks for.
    static constexpr double DEFAULT_TIMEOUT = 5.0;
    static constexpr double MAX_TIMEOUT = 10.0;
    // Bodies past this size end the request with an error.
    static constexpr size_t MAX_BODY_BYTES = 4u << 20;

    static std::shared_ptr<WebOperation> Get(const std::string& url, double timeoutSeconds = DEFAULT_TIMEOUT);
    static std::shared_ptr<WebOperation> Post(const std::string& url, const std::string& body,
                                              const std::string& contentType, double timeoutSeconds = DEFAULT_TIMEOUT);
    static std::shared_ptr<WebOperation> Send(WebRequest request);

    // Advances the requests in flight; the frame loop calls it (registered on the first request).
    static void Poll();
    static size_t PendingCount();
    // Aborts everything in flight (shutdown, tests).
    static void AbortAll();

    // A transport that answers every request instead of libcurl (tests); null restores libcurl.
    // Asynchronous requests get its answer at the next Poll, so they still span a frame.
    using Transport = std::function<WebResponse(const WebRequest&)>;
    static void SetTransport(Transport fake);
    static bool HasFakeTransport();
    // Whether libcurl can be loaded with every function used (loads it if not yet; requests load
    // it on their own when first sent).
    static bool LibraryAvailable();

    // http:// or https:// with a host, and no blanks or control characters.
    static bool IsAllowedUrl(std::string_view url);
    static bool IsHttpsUrl(std::string_view url);
    // An address as it may be logged: a user name and password in it read "***", and control
    // characters "?".
    static std::string ForLog(std::string_view url);
};

} // namespace engine
