#pragma once

#include <cstddef>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpText.h"

namespace engine {

// Timeouts of 0 or less mean none.
struct HttpSettings {
    double connectTimeoutSeconds = 10.0;
    // The whole request, from start to the last byte of the reply.
    double totalTimeoutSeconds = 30.0;
    std::size_t maxReplyBytes = 8u << 20;
};

// HTTP and HTTPS requests that run alongside the game: each call starts a request and returns at
// once; the frame loop moves every request on once a frame. TLS peers and host names are always
// verified, and only http and https addresses are accepted. Failures are logged as warnings
// naming the endpoint alone, never a query, a body or a key.
class Http {
public:
    static HttpRequestPtr Get(const std::string& url, HttpReply reply = HttpReply::Text);
    // Posts the fields as an application/x-www-form-urlencoded body.
    static HttpRequestPtr PostForm(const std::string& url, const FormFields& fields,
                                   HttpReply reply = HttpReply::Text);

    // Taken by each request as it starts.
    static void SetSettings(const HttpSettings& settings);
    static const HttpSettings& Settings();

    // Hooks the per-frame poll into the frame loop. Starting a request does it too, so requests
    // made after an engine reset dropped the hooks still move on.
    static void Init();
    // Ends every running request with an error and lets the transfer machinery go.
    static void Shutdown();
    // Moves the running requests on without waiting; the frame hook calls it.
    static void Poll();
    static int Running();
};

}  // namespace engine
