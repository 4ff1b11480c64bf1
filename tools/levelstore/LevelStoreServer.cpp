/*
 * Turns form posts into calls on a LevelStore and answers them in JSON. Start binds the port and
 * runs the HTTP loop on its own thread; the post handler checks the query's token before it reads
 * the body, then hands the parsed form to Answer, which validates the fields, picks the store call
 * by "_f" and builds the reply. Stop ends the loop and joins the thread, and the destructor goes
 * through it too. The store is held by reference, so it has to outlive the server, as main
 * arranges by declaring it first.
 */
#include "LevelStoreServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

namespace levelstore {

namespace {

using Json = nlohmann::ordered_json;

std::string Reply(Result result) {
    Json reply;
    reply["fR"]["m"] = ResultWord(result);
    return reply.dump();
}

// The one value of a field; none when it is missing or given twice.
const std::string* Field(const Fields& fields, const char* key) {
    const std::string* found = nullptr;
    for (const auto& [name, value] : fields) {
        if (name != key) continue;
        // A doubled field counts as missing instead of letting the first or last value win, so a
        // query with two different "token" values ends in 403.
        if (found) return nullptr;
        found = &value;
    }
    // Points into the caller's fields, so it is valid only while they live unchanged.
    return found;
}

// "1" a tile, "0" a segment; anything else is no kind.
bool ReadKind(const Fields& fields, bool& isTile) {
    const std::string* t = Field(fields, "t");
    if (!t || (*t != "0" && *t != "1")) return false;
    isTile = *t == "1";
    return true;
}

// With exceptions off, malformed text comes back as a discarded value instead of a throw. Valid
// JSON of another kind, such as [1] or 5, is refused too.
bool IsJsonObject(const std::string& text) {
    const Json parsed = Json::parse(text, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object();
}

// The library's Params is a multimap, so a key given with two values keeps both and Field can
// notice the repeat.
Fields ParseForm(const std::string& text) {
    httplib::Params params;
    httplib::detail::parse_query_text(text, params);
    return Fields(params.begin(), params.end());
}

// A target without '?' gives an empty text, hence no token and a refusal.
std::string QueryOf(const std::string& target) {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string() : target.substr(mark + 1);
}

}  // namespace

bool IsUsableName(const std::string& name) {
    // The size counts bytes, not characters: 200 bytes hold 100 two-byte letters.
    if (name.empty() || name.size() > LevelStoreServer::MaxNameBytes) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < 0x20 || byte == 0x7f) return false;
    }
    // Replies are JSON, which carries UTF-8 alone.
    try {
        (void)Json(name).dump();
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

bool SameToken(const std::string& a, const std::string& b) {
    // The length goes into the result by itself, because the shorter text is padded with zeros
    // below: "a" and "a" plus a zero byte would otherwise match.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        // Differences are gathered with OR and the loop has no early exit, so a mismatch in the
        // first byte costs as many rounds as one in the last.
        difference |= static_cast<unsigned char>(x ^ y);
    }
    return difference == 0;
}

LevelStoreServer::LevelStoreServer(LevelStore& store, std::string token)
    : store_(store), token_(std::move(token)), server_(std::make_unique<httplib::Server>()) {}

// Defined here, where httplib::Server is a complete type. The join has to come before the members
// go: destroying a std::thread that is still joinable ends the program.
LevelStoreServer::~LevelStoreServer() { Stop(); }

std::string LevelStoreServer::Address() const { return "http://127.0.0.1:" + std::to_string(port_) + Path; }

bool LevelStoreServer::Start(int port) {
    server_->set_payload_max_length(MaxRequestBytes);
    // The body is read here, not by the library, whose own reading of a form refuses any form
    // longer than 8 KiB: a tile with many obstacles is longer than that.
    server_->Post(Path, [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        const Fields query = ParseForm(QueryOf(request.target));
        const std::string* token = Field(query, "token");
        // An empty token_ refuses every request; without that test "token=" would compare equal to
        // it.
        if (token_.empty() || !token || !SameToken(*token, token_)) {
            response.status = 403;
            response.set_content(Reply(Result::failed), "application/json");
            std::fprintf(stderr, "refused a request without the right token\n");
            return;
        }
        std::string body;
        const bool whole = reader([&body](const char* data, std::size_t length) {
            // Checked before the append, so body never passes the limit; the false ends the
            // reading and leads to the 413 below.
            if (body.size() + length > MaxRequestBytes) return false;
            body.append(data, length);
            return true;
        });
        if (!whole) {
            response.status = 413;
            return;
        }
        // A prefix test, so a "; charset=utf-8" after the type is accepted. Another type reaches
        // Answer with no fields and gets a bad_input reply.
        const bool form = request.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
        response.set_content(Answer(form ? ParseForm(body) : Fields{}), "application/json");
    });
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        // bind_to_port only tells success, so it is turned into the port-or-negative form that
        // bind_to_any_port gives.
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the loop had started would be missed, and the loop never end.
    for (int i = 0; i < 1000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // False after about two seconds of waiting (1000 waits of 2 ms). The thread exists by then,
    // and Stop or the destructor still joins it.
    return server_->is_running();
}

void LevelStoreServer::Stop() {
    // Nothing to do before a Start or after an earlier Stop, so main's call followed by the
    // destructor's is fine.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string LevelStoreServer::Answer(const Fields& fields) {
    const std::string* function = Field(fields, "_f");
    const std::string called = function ? *function : "(no function)";
    // Stays as it is when the function name matches no branch below.
    Result result = Result::bad_input;
    bool isTile = false;
    const std::string* name = Field(fields, "n");
    if (!function) {
        result = Result::bad_input;
    } else if (called == "level/loadAll") {
        if (const auto records = store_.LoadAll()) {
            Json reply;
            reply["fR"]["m"] = ResultWord(Result::success);
            // Both objects are made up front, so an empty store still answers with "t" and "s".
            // The ordered Json keeps the records in the order LoadAll gives.
            reply["fR"]["t"] = Json::object();
            reply["fR"]["s"] = Json::object();
            for (const Record& record : *records) reply["fR"][record.isTile ? "t" : "s"][record.name] = record.data;
            std::fprintf(stderr, "%s: success, %zu records\n", called.c_str(), records->size());
            // Text that is not UTF-8 is replaced here; the default handling would throw and lose
            // the whole reply.
            return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        result = Result::failed;
    } else if (!ReadKind(fields, isTile) || !name || !IsUsableName(*name)) {
        result = Result::bad_input;
    } else if (called == "level/add") {
        const std::string* data = Field(fields, "d");
        // The size is tested first, so an oversized text is never parsed.
        const bool usable = data && data->size() <= MaxRecordBytes && IsJsonObject(*data);
        result = usable ? store_.Add(*name, *data, isTile) : Result::bad_input;
    } else if (called == "level/delete") {
        result = store_.Delete(*name, isTile);
    } else if (called == "level/rename") {
        // In a rename "n" is the new name and "o" the old one, and both must pass the same name
        // test.
        const std::string* old = Field(fields, "o");
        result = old && IsUsableName(*old) ? store_.Rename(*old, *name, isTile) : Result::bad_input;
    }
    // Names and texts stay out of the log (and so does a function name that is not one of ours):
    // the function and its result are enough to follow.
    const bool known = called == "level/add" || called == "level/delete" || called == "level/rename";
    std::fprintf(stderr, "%s: %s\n", known ? called.c_str() : "(unknown function)", ResultWord(result));
    return Reply(result);
}

}  // namespace levelstore
