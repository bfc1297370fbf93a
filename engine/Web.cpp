/*
 * Sends HTTP requests without holding the frame: a request becomes a shared operation that its
 * caller polls until it ends with an answer or a network error. Send checks the URL, then gives
 * the operation to the fake transport's queue or to libcurl's multi handle; Poll, run as a system
 * of the input phase, moves both on and marks what has finished. The two lists of operations in
 * progress share ownership, so an operation stays at its address while libcurl holds a raw pointer
 * to it. When a request ends, its easy handle goes first and the header list that handle reads
 * goes after it.
 */
#include "engine/Web.h"

#include "engine/EngineContext.h"
#include "engine/LazyLibrary.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The inner cast matters: tolower is undefined for negative values, which bytes from 0x80 up
    // would be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trim(std::string_view s) {
    // The kept text is the half-open range from b to e. For " a \r\n" b stops at 1 and e at 2,
    // leaving "a"; for blanks alone the two meet and the result is empty.
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

double ClampTimeout(double seconds, double cap) {
    // Written as "not above zero" rather than "at most zero" so that NaN takes the default too.
    // With a cap of 10, 0 gives 5, 3 stays 3 and 60 becomes 10.
    if (!(seconds > 0)) seconds = Web::DEFAULT_TIMEOUT;
    return std::min(seconds, cap);
}

// libcurl, opened on the first request: most runs never go on the web, and the library with the
// two dozen others it pulls in would cost every start its share of the dynamic loader's work.
struct CurlApi {
    // decltype reads the declaration without using the function, so each pointer has the header's
    // exact signature and the program needs no libcurl symbol at link time.
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_global_cleanup) global_cleanup = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// Null when libcurl cannot be had (logged once): requests then end as network errors.
const CurlApi* Curl() {
    // Once a process: a loaded library is not unloaded, whatever the engine restarts.
    static CurlApi api;
    static LazyLibrary library("web (libcurl)", {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});
    // Each pair ties a symbol's name to the pointer it fills. A function added to CurlApi needs
    // its pair here as well, or its pointer stays null although Curl() reports success.
    bool ok = library.Load(std::pair{"curl_global_init", &api.global_init}, std::pair{"curl_global_cleanup", &api.global_cleanup},
                           std::pair{"curl_multi_init", &api.multi_init}, std::pair{"curl_multi_cleanup", &api.multi_cleanup},
                           std::pair{"curl_multi_add_handle", &api.multi_add_handle},
                           std::pair{"curl_multi_remove_handle", &api.multi_remove_handle},
                           std::pair{"curl_multi_perform", &api.multi_perform}, std::pair{"curl_multi_info_read", &api.multi_info_read},
                           std::pair{"curl_easy_init", &api.easy_init}, std::pair{"curl_easy_cleanup", &api.easy_cleanup},
                           std::pair{"curl_easy_setopt", &api.easy_setopt}, std::pair{"curl_easy_getinfo", &api.easy_getinfo},
                           std::pair{"curl_easy_strerror", &api.easy_strerror}, std::pair{"curl_slist_append", &api.slist_append},
                           std::pair{"curl_slist_free_all", &api.slist_free_all});
    return ok ? &api : nullptr;
}
} // namespace

// The state behind Web and the steps that Send, Poll and Abort share. It is a friend of
// WebOperation, so the callbacks and helpers here can write an operation's private fields
// directly.
struct WebInternals {
    CURLM* multi = nullptr;
    // Kept apart from multi so that a failed multi_init can be tried again without a second
    // global_init, which would need a global_cleanup of its own.
    bool curlReady = false;
    bool systemAdded = false;
    Web::Transport fake;
    std::vector<std::shared_ptr<WebOperation>> running; // on libcurl
    std::vector<std::shared_ptr<WebOperation>> queued;  // waiting for the fake transport's answer

    ~WebInternals() {
        for (auto& op : running) ReleaseEasy(*op);
        // The order is easy handles, then the multi handle, then the global cleanup, each resting
        // on the next. The tests on multi and curlReady also keep a run that sent nothing over
        // libcurl from loading the library just to shut it down.
        if (multi) Curl()->multi_cleanup(multi);
        if (curlReady) Curl()->global_cleanup();
    }

    static WebInternals& Get();

    // Each step is remembered only once it has worked, so a later request tries again from the one
    // that failed.
    bool EnsureCurl() {
        if (!Curl()) return false;
        if (!curlReady) {
            if (Curl()->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
            curlReady = true;
        }
        if (!multi) multi = Curl()->multi_init();
        return multi != nullptr;
    }

    void EnsureSystem() {
        if (systemAdded) return;
        systemAdded = true;
        World::Instance().AddSystem(FramePhase::Input, "web", [] { Web::Poll(); });
    }

    // libcurl's write callback, called as pieces of the body arrive. Returning a count other than
    // the one received makes the transfer fail, and Finish then turns it into a network error. A
    // body of exactly MAX_BODY_BYTES still passes; one byte more does not.
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* op = static_cast<WebOperation*>(user);
        size_t bytes = size * count;
        if (op->response_.body.size() + bytes > Web::MAX_BODY_BYTES) return 0; // aborts the transfer
        op->response_.body.append(data, bytes);
        return bytes;
    }

    // libcurl passes one header line per call, with its line end and without a closing zero, hence
    // the view with a length. Lines past the 200th are dropped but still counted as taken, since a
    // smaller return value would abort the transfer.
    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* op = static_cast<WebOperation*>(user);
        size_t bytes = size * count;
        std::string_view line(data, bytes);
        // A new status line (after a 100 Continue) starts a new set of headers.
        if (line.starts_with("HTTP/")) op->headerLines_.clear();
        else if (op->headerLines_.size() < 200) op->headerLines_.emplace_back(line);
        return bytes;
    }

    static void ParseHeaders(WebOperation& op) {
        for (const std::string& line : op.headerLines_) {
            // The first colon splits the line, so a value may hold more of them: "Date: Mon 10:30"
            // gives "date" and "Mon 10:30". The blank line that closes the headers has no colon
            // and is skipped. Repeated names stay as separate entries.
            size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0) continue;
            op.response_.headers.emplace_back(Lower(Trim(std::string_view(line).substr(0, colon))),
                                              Trim(std::string_view(line).substr(colon + 1)));
        }
        op.headerLines_.clear();
    }

    // Takes the handle out of the multi handle before destroying it, as libcurl requires. Nulling
    // easy_ makes a second call do nothing. The header list is not freed here: callers do that
    // next through Headers().Release.
    static void ReleaseEasy(WebOperation& op) {
        if (!op.easy_) return;
        CURL* easy = static_cast<CURL*>(op.easy_);
        if (auto& self = Get(); self.multi) Curl()->multi_remove_handle(self.multi, easy);
        Curl()->easy_cleanup(easy);
        op.easy_ = nullptr;
    }

    // Sets up an easy handle for the request; null (with the response filled) when it cannot.
    static CURL* MakeEasy(WebOperation& op, double timeout, curl_slist** headerList) {
        CURL* easy = Curl()->easy_init();
        if (!easy) {
            op.response_ = WebResponse::NetworkError("the request could not be set up");
            return nullptr;
        }
        const WebRequest& r = op.request_;
        Curl()->easy_setopt(easy, CURLOPT_URL, r.url.c_str());
        // A second bar behind IsAllowedUrl, this time inside libcurl's own reading of the URL.
        Curl()->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is therefore an ordinary answer: the caller sees the 3xx status and finds the
        // target in the "location" header.
        Curl()->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        Curl()->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // easy_setopt is variadic and reads its numeric options as long, so numbers passed to it
        // must have that type: hence this cast and the L suffixes. A timeout of 2.5 seconds
        // becomes 2500.
        long ms = static_cast<long>(timeout * 1000.0);
        Curl()->easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        Curl()->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
        Curl()->easy_setopt(easy, CURLOPT_USERAGENT, "NebulaRaider");
        Curl()->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        // A raw pointer, as for the header callback below: the operation must not be freed or
        // moved while this handle exists.
        Curl()->easy_setopt(easy, CURLOPT_WRITEDATA, &op);
        Curl()->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        Curl()->easy_setopt(easy, CURLOPT_HEADERDATA, &op);
        if (r.method == WebMethod::Post) {
            Curl()->easy_setopt(easy, CURLOPT_POST, 1L);
            // The size has to be set before COPYPOSTFIELDS, which copies at once and would
            // otherwise measure the body up to its first zero byte.
            Curl()->easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
            Curl()->easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
            // Without this line libcurl would label the body as a web form.
            std::string type = "Content-Type: " + (r.contentType.empty() ? std::string("text/plain") : r.contentType);
            *headerList = Curl()->slist_append(*headerList, type.c_str());
            // libcurl keeps the pointer and does not copy the list, so the list goes back to the
            // caller through headerList and must stay until the easy handle is gone.
            Curl()->easy_setopt(easy, CURLOPT_HTTPHEADER, *headerList);
        } else {
            Curl()->easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        return easy;
    }

    static void Finish(WebOperation& op, CURLcode code) {
        CURL* easy = static_cast<CURL*>(op.easy_);
        // CURLE_OK means that an answer came, whatever its status: a 404 ends here with
        // networkError false. On an error the whole response is replaced, so a body received in
        // part is not left in it.
        if (code == CURLE_OK) {
            Curl()->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &op.response_.status);
            ParseHeaders(op);
        } else {
            op.response_ = WebResponse::NetworkError(Curl()->easy_strerror(code));
        }
        op.done_ = true;
    }
};

namespace {
// Header lists outlive their easy handles only while the request runs.
struct RunningHeaders {
    // Matched by the operation's address, so an entry has to be released before its operation can
    // be freed.
    std::vector<std::pair<WebOperation*, curl_slist*>> lists;
    ~RunningHeaders() {
        for (auto& [op, list] : lists) Curl()->slist_free_all(list);
    }
    void Add(WebOperation* op, curl_slist* list) {
        if (list) lists.emplace_back(op, list);
    }
    void Release(WebOperation* op) {
        for (auto it = lists.begin(); it != lists.end();) {
            if (it->first == op) {
                Curl()->slist_free_all(it->second);
                it = lists.erase(it);
            } else {
                ++it;
            }
        }
    }
};
EngineState<RunningHeaders> headers;
EngineState<WebInternals> internals;

RunningHeaders& Headers() { return headers.get(); }
} // namespace

WebInternals& WebInternals::Get() { return internals.get(); }

// Stored names are already in lower case, so lowering the wanted one is enough. The pointer leads
// into this response and holds while its headers are unchanged.
const std::string* WebResponse::Header(std::string_view name) const {
    std::string wanted = Lower(name);
    for (auto& [key, value] : headers)
        if (key == wanted) return &value;
    return nullptr;
}

WebResponse WebResponse::NetworkError(std::string why) {
    WebResponse r;
    r.networkError = true;
    r.error = std::move(why);
    return r;
}

// Ends the request at once from any stage. An operation already done keeps its response; otherwise
// it leaves libcurl first, so no callback can write to it, and then whichever list holds it.
void WebOperation::Abort() {
    if (done_) return;
    auto& in = WebInternals::Get();
    if (easy_) {
        WebInternals::ReleaseEasy(*this);
        Headers().Release(this);
    }
    std::erase_if(in.running, [this](const std::shared_ptr<WebOperation>& o) { return o.get() == this; });
    std::erase_if(in.queued, [this](const std::shared_ptr<WebOperation>& o) { return o.get() == this; });
    response_ = WebResponse::NetworkError("aborted");
    done_ = true;
}

bool Web::IsAllowedUrl(std::string_view url) {
    std::string lower = Lower(url.substr(0, std::min<size_t>(url.size(), 8)));
    size_t hostStart;
    if (lower.starts_with("https://")) hostStart = 8;
    else if (lower.starts_with("http://")) hostStart = 7;
    else return false;
    if (url.size() <= hostStart || url.size() > 2048) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    char first = url[hostStart];
    return first != '/' && first != '?' && first != '#' && first != ':' && first != '@';
}

bool Web::IsHttpsUrl(std::string_view url) {
    return IsAllowedUrl(url) && Lower(url.substr(0, 8)) == "https://";
}

std::string Web::ForLog(std::string_view url) {
    // The part before the host ends at the first "/", "?" or "#" after the scheme.
    size_t scheme = url.find("://");
    size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t end = std::min(url.find_first_of("/?#", start), url.size());
    size_t at = url.substr(start, end - start).rfind('@');
    std::string out(url.substr(0, start));
    if (at != std::string_view::npos) out += "***" + std::string(url.substr(start + at));
    else out += url.substr(start);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

std::shared_ptr<WebOperation> Web::Get(const std::string& url, double timeoutSeconds) {
    WebRequest r;
    r.method = WebMethod::Get;
    r.url = url;
    r.timeoutSeconds = timeoutSeconds;
    return Send(std::move(r));
}

std::shared_ptr<WebOperation> Web::Post(const std::string& url, const std::string& body, const std::string& contentType,
                                        double timeoutSeconds) {
    WebRequest r;
    r.method = WebMethod::Post;
    r.url = url;
    r.body = body;
    r.contentType = contentType;
    r.timeoutSeconds = timeoutSeconds;
    return Send(std::move(r));
}

// The result is not null, whatever goes wrong: a request that cannot be sent comes back already
// done, with a network error as its response, so callers need a single way to handle failure.
std::shared_ptr<WebOperation> Web::Send(WebRequest request) {
    auto& in = WebInternals::Get();
    auto op = std::make_shared<WebOperation>();
    request.timeoutSeconds = ClampTimeout(request.timeoutSeconds, MAX_TIMEOUT);
    op->request_ = std::move(request);
    if (!IsAllowedUrl(op->request_.url)) {
        Log::Warn("web: refused the request to '{}' (only http and https URLs)", ForLog(op->request_.url));
        op->response_ = WebResponse::NetworkError("refused URL");
        op->done_ = true;
        return op;
    }
    // Comes before the choice of transport, because the fake transport's queue is answered in Poll
    // as well.
    in.EnsureSystem();
    if (in.fake) {
        in.queued.push_back(op);
        return op;
    }
    if (!in.EnsureCurl()) {
        op->response_ = WebResponse::NetworkError("the web library could not start");
        op->done_ = true;
        return op;
    }
    curl_slist* headerList = nullptr;
    CURL* easy = WebInternals::MakeEasy(*op, op->request_.timeoutSeconds, &headerList);
    if (!easy) {
        op->done_ = true;
        return op;
    }
    // Set before the handle is added, so that the failure branch below can give everything back
    // through ReleaseEasy.
    op->easy_ = easy;
    Headers().Add(op.get(), headerList);
    // The way back from a finished handle to its operation: Poll asks for this pointer.
    Curl()->easy_setopt(easy, CURLOPT_PRIVATE, op.get());
    if (Curl()->multi_add_handle(in.multi, easy) != CURLM_OK) {
        WebInternals::ReleaseEasy(*op);
        Headers().Release(op.get());
        op->response_ = WebResponse::NetworkError("the request could not be queued");
        op->done_ = true;
        return op;
    }
    in.running.push_back(op);
    // Start connecting now rather than a frame later; this never waits.
    int stillRunning = 0;
    Curl()->multi_perform(in.multi, &stillRunning);
    return op;
}

void Web::Poll() {
    auto& in = WebInternals::Get();
    if (!in.queued.empty()) {
        // The list is taken out first, since the transport may itself send requests: those land in
        // the emptied list and wait for the next Poll.
        auto queued = std::move(in.queued);
        in.queued.clear();
        for (auto& op : queued) {
            // An answer given earlier in this loop may have led to this operation being aborted.
            if (op->done_) continue;
            // The transport may have been set to null after the request was queued; the request
            // then fails and does not move over to libcurl.
            op->response_ = in.fake ? in.fake(op->request_) : WebResponse::NetworkError("the transport went away");
            op->done_ = true;
        }
    }
    if (in.running.empty() || !in.multi) return;
    int stillRunning = 0;
    Curl()->multi_perform(in.multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = Curl()->multi_info_read(in.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebOperation* op = nullptr;
        Curl()->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&op));
        if (!op) continue;
        // Finish comes first because it reads the status from the easy handle. msg is not used
        // after ReleaseEasy, as removing the handle invalidates it.
        WebInternals::Finish(*op, msg->data.result);
        WebInternals::ReleaseEasy(*op);
        Headers().Release(op);
    }
    // Done after the loop: until here the list keeps alive the operations reached through raw
    // pointers above.
    std::erase_if(in.running, [](const std::shared_ptr<WebOperation>& o) { return o->done_; });
}

size_t Web::PendingCount() {
    auto& in = WebInternals::Get();
    return in.running.size() + in.queued.size();
}

void Web::AbortAll() {
    auto& in = WebInternals::Get();
    // Copies, because Abort erases from the very lists being walked; they also keep each operation
    // alive until its Abort has returned.
    auto running = in.running;
    auto queued = in.queued;
    for (auto& op : running) op->Abort();
    for (auto& op : queued) op->Abort();
}

void Web::SetTransport(Transport fake) { WebInternals::Get().fake = std::move(fake); }

bool Web::LibraryAvailable() { return Curl() != nullptr; }

bool Web::HasFakeTransport() { return static_cast<bool>(WebInternals::Get().fake); }

} // namespace engine
