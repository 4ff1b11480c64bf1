/*
 * Settles a request: Finish checks the body against the expected reply kind before marking it
 * done, and Cancel takes the same path with an error.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::HttpRequest(std::string method, std::string url, HttpReply reply)
    : method_(std::move(method)), url_(std::move(url)), reply_(reply) {}

void HttpRequest::Finish(long status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    if (error_.empty() && reply_ == HttpReply::Json) {
        // Exceptions are off, so bad JSON gives a discarded value instead of throwing.
        json_ = nlohmann::ordered_json::parse(body_, nullptr, false);
        if (json_.is_discarded()) {
            json_ = nullptr;
            error_ = "the reply is not valid JSON";
        }
    }
    if (error_.empty() && reply_ == HttpReply::Image && body_.empty()) error_ = "the reply is empty";
    done_ = true;
}

void HttpRequest::Cancel() {
    if (done_) return;
    cancelled_ = true;
    body_.clear();
    Finish(0, "cancelled");
}

}  // namespace engine
