/*
 * Runs HTTP requests on libcurl's multi interface without blocking the frame loop. Start makes the
 * request and its Transfer, configures a curl handle and adds it to the shared multi handle; Poll
 * then moves the transfers on, OnData collects the reply, and Complete settles the request before
 * Release frees the transfer. The caller shares the HttpRequest, while the Transfer belongs to the
 * list in State. That state has no lock, so these calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <curl/curl.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// Curl keeps raw pointers to this object and to postBody, so it lives on the heap at a fixed
// address until its handle is cleaned up. The cap is copied at the start, so later settings don't
// change a running transfer.
struct Transfer {
    CURL* easy = nullptr;
    HttpRequestPtr request;
    std::string postBody;
    std::size_t cap = 0;
    bool oversized = false;
};

struct State {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    HttpSettings settings;
    std::uint64_t hookEpoch = 0;
    std::string userAgent;
};

State& S() {
    static State state;
    return state;
}

// Made on first use, and again if a request starts after Shutdown has cleared it.
CURLM* Multi() {
    State& s = S();
    if (!s.multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        s.multi = curl_multi_init();
        s.userAgent = Application::ProductName() + "/" + Application::Version();
    }
    return s.multi;
}

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string& body = t->request->BodyBuffer();
    // The inner min keeps the unsigned subtraction from wrapping. With a cap of 100 and 90 bytes
    // held, 10 are left, so a chunk of 15 is refused whole.
    if (n > t->cap - std::min(t->cap, body.size())) {
        t->oversized = true;
        return 0;  // ends the transfer with a write error
    }
    body.append(data, n);
    return n;
}

void LogFailure(const HttpRequest& request) {
    Log::Warning("[Network] " + request.Method() + " " + EndpointOf(request.Url()) + " failed: " + request.Error());
}

void Fail(const HttpRequestPtr& request, const std::string& error) {
    request->BodyBuffer().clear();
    request->Finish(0, error);
    LogFailure(*request);
}

// An oversized reply shows up in two ways: curl stops it itself by the file size limit, or OnData
// refuses a chunk, which curl reports only as a write error. The oversized flag tells that from
// other write errors.
std::string Describe(CURLcode code, const Transfer& t) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return "timed out";
        case CURLE_COULDNT_CONNECT: return "could not connect";
        case CURLE_COULDNT_RESOLVE_HOST: return "unknown host";
        case CURLE_PEER_FAILED_VERIFICATION: return "the server's certificate is not trusted";
        case CURLE_UNSUPPORTED_PROTOCOL: return "only http and https addresses are allowed";
        case CURLE_FILESIZE_EXCEEDED: return "the reply is larger than " + std::to_string(t.cap) + " bytes";
        case CURLE_WRITE_ERROR:
            if (t.oversized) return "the reply is larger than " + std::to_string(t.cap) + " bytes";
            break;
        default: break;
    }
    // The library's own short text; it never carries the address.
    return curl_easy_strerror(code);
}

void Complete(Transfer& t, CURLcode code) {
    HttpRequest& request = *t.request;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (code != CURLE_OK) {
        // Part of a reply is no reply.
        request.BodyBuffer().clear();
        request.Finish(status, Describe(code, t));
    } else if (status >= 400) {
        // The body stays: a server's error page or message can help.
        request.Finish(status, "HTTP " + std::to_string(status));
    } else {
        request.Finish(status, "");
    }
    // Checked after Finish, which can itself fail a good transfer, for example when the body is
    // not valid JSON.
    if (!request.Error().empty()) LogFailure(request);
}

// A tiny positive timeout is raised to 1 ms: 0.0002 s would round to 0, which curl's total timeout
// takes as no limit.
long Milliseconds(double seconds) { return seconds > 0.0 ? std::max(1L, std::lround(seconds * 1000.0)) : 0L; }

void Configure(Transfer& t, const HttpSettings& settings) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // HasWebScheme sees only the first address, so redirects need their own limit.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(settings.totalTimeoutSeconds));
    // Works on the size known to curl; OnData counts the bytes that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
    curl_easy_setopt(e, CURLOPT_USERAGENT, S().userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // Lets Poll get from a finished curl handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (t.request->Method() == "POST") {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postBody.size()));
        // Curl does not copy this body, hence the copy owned by the Transfer.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.c_str());
    }
}

// Always returns a request. When it can't start, the request comes back already done with its
// error set, so callers need no null check.
HttpRequestPtr Start(std::string method, const std::string& url, HttpReply reply, std::string body) {
    auto request = std::make_shared<HttpRequest>(std::move(method), url, reply);
    Http::Init();
    if (!HasWebScheme(url)) {
        Fail(request, "only http and https addresses are allowed");
        return request;
    }
    State& s = S();
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->request = request;
    t->postBody = std::move(body);
    t->cap = s.settings.maxReplyBytes;
    if (!t->easy || !Multi()) {
        if (t->easy) curl_easy_cleanup(t->easy);
        Fail(request, "the network is not available");
        return request;
    }
    // Must come after Multi(), which fills in the user agent that Configure reads.
    Configure(*t, s.settings);
    if (curl_multi_add_handle(s.multi, t->easy) != CURLM_OK) {
        // Transfer does not free its curl handle, so each early exit must do it.
        curl_easy_cleanup(t->easy);
        Fail(request, "the request could not start");
        return request;
    }
    s.transfers.push_back(std::move(t));
    return request;
}

// The handle leaves the multi handle before it is cleaned up, as curl requires. The erase destroys
// the Transfer, so t is dangling afterwards.
void Release(State& s, Transfer* t) {
    curl_multi_remove_handle(s.multi, t->easy);
    curl_easy_cleanup(t->easy);
    auto it = std::find_if(s.transfers.begin(), s.transfers.end(), [t](const auto& p) { return p.get() == t; });
    if (it != s.transfers.end()) s.transfers.erase(it);
}
}  // namespace

HttpRequestPtr Http::Get(const std::string& url, HttpReply reply) { return Start("GET", url, reply, {}); }

HttpRequestPtr Http::PostForm(const std::string& url, const FormFields& fields, HttpReply reply) {
    return Start("POST", url, reply, EncodeForm(fields));
}

void Http::SetSettings(const HttpSettings& settings) { S().settings = settings; }
const HttpSettings& Http::Settings() { return S().settings; }

void Http::Init() {
    // Hooks go in once per engine hook epoch: an engine reset drops them, and a request made
    // after one puts them back.
    State& s = S();
    if (s.hookEpoch == Engine::HookEpoch()) return;
    s.hookEpoch = Engine::HookEpoch();
    Engine::AddHook(FramePhase::PollInput, [] { Poll(); });
    Engine::AddHook(FramePhase::Shutdown, [] { Shutdown(); });
}

void Http::Shutdown() {
    State& s = S();
    while (!s.transfers.empty()) {
        Transfer* t = s.transfers.back().get();
        // This copy keeps the request alive past Release. Cancel leaves a request that is already
        // done as it was.
        HttpRequestPtr request = t->request;
        Release(s, t);
        request->Cancel();
    }
    if (s.multi) {
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
    }
}

void Http::Poll() {
    State& s = S();
    if (!s.multi || s.transfers.empty()) return;
    // A cancelled request is already done; its transfer goes before it can write to it again.
    for (std::size_t i = s.transfers.size(); i-- > 0;) {
        // Going backwards, an erase moves only entries already visited.
        if (s.transfers[i]->request->Cancelled()) Release(s, s.transfers[i].get());
    }
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // Read before Release, because removing the handle invalidates the message.
        const CURLcode code = message->data.result;
        // Held here: releasing the transfer drops its reference.
        HttpRequestPtr request = t->request;
        Complete(*t, code);
        Release(s, t);
    }
}

int Http::Running() {
    const auto& transfers = S().transfers;
    // A cancelled request may stay in the list until the next poll, so finished ones are left out
    // of the count.
    return static_cast<int>(
        std::count_if(transfers.begin(), transfers.end(), [](const auto& t) { return !t->request->IsDone(); }));
}

}  // namespace engine
