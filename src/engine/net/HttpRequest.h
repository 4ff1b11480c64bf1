#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"

namespace engine {

// What a request's reply is read as.
enum class HttpReply {
    Text,   // any body
    Json,   // a body that does not parse as JSON fails the request
    Image,  // the bytes of an image; an empty body fails the request
};

// One HTTP request on its way. The frame loop advances it; once IsDone() it has either
// succeeded (Error() empty) or failed with Error() saying why, never both. Cancel() ends it at
// once as failed; its transfer is dropped at the next poll.
class HttpRequest {
public:
    HttpRequest(std::string method, std::string url, HttpReply reply);

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    HttpReply Reply() const { return reply_; }

    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    // Empty while running and after success.
    const std::string& Error() const { return error_; }
    // The HTTP status, 0 when no reply came.
    long Status() const { return status_; }
    const std::string& Text() const { return body_; }
    std::span<const unsigned char> Bytes() const {
        return {reinterpret_cast<const unsigned char*>(body_.data()), body_.size()};
    }
    // The parsed reply of a JSON request, its members in the order the server wrote them (a
    // list of offers keeps the server's order); null otherwise.
    const nlohmann::ordered_json& Json() const { return json_; }

    // Ends a running request as failed ("cancelled"), keeping no part of its reply. Nothing
    // happens to one that is done.
    void Cancel();
    bool Cancelled() const { return cancelled_; }

    // Engine-internal: the transfer fills these in.
    std::string& BodyBuffer() { return body_; }
    void Finish(long status, std::string error);

private:
    std::string method_;
    std::string url_;
    HttpReply reply_;
    bool done_ = false;
    long status_ = 0;
    std::string error_;
    std::string body_;
    nlohmann::ordered_json json_;
    bool cancelled_ = false;
};

using HttpRequestPtr = std::shared_ptr<HttpRequest>;

// Waits in a routine until the request is done: `co_await WaitForRequest(request);`
inline WaitUntil WaitForRequest(HttpRequestPtr request) {
    return WaitUntil{[request = std::move(request)] { return !request || request->IsDone(); }};
}

}  // namespace engine
