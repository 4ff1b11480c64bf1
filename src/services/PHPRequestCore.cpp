/*
 * Collects the fields of one server call and carries out its transfer. Transfer is a coroutine: it
 * starts the request, suspends until the request ends, then copies its error into m_Error.
 * DownloadData stays null until a transfer starts, which is how DidErrorOccur tells a request that
 * was never sent from one that succeeded.
 */
#include "services/PHPRequestCore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/net/Http.h"
#include "services/Platform.h"
#include "services/ServiceAddress.h"

PHPRequestCore::PHPRequestCore(std::string baseURL) : m_BaseURL(std::move(baseURL)) {}

PHPRequestCore::PHPRequestCore(std::string baseURL, std::string functionName) : m_BaseURL(std::move(baseURL)) {
    AddKeyValue("_f", std::move(functionName));
}

// A request dropped with its caller's routine leaves nothing running.
PHPRequestCore::~PHPRequestCore() {
    if (DownloadData && !DownloadData->IsDone()) Platform::Cancel(DownloadData);
}

// The check runs before the insertion, so a refused key leaves the list unchanged. Keys compare by
// exact case: "id" and "ID" can both be added.
void PHPRequestCore::AddKeyValue(std::string key, std::string value) {
    const bool present = std::any_of(m_KeyValues.begin(), m_KeyValues.end(), [&](const auto& kv) { return kv.first == key; });
    if (present) throw std::invalid_argument("ZKPHPRequest: the field " + key + " was added twice");
    m_KeyValues.emplace_back(std::move(key), std::move(value));
}

// Not a pure query: with nothing sent, it also writes m_Error.
bool PHPRequestCore::DidErrorOccur() {
    if (!DownloadData) {
        m_Error = "Download data was null";
        return true;
    }
    return !m_Error.empty();
}

std::string PHPRequestCore::PlainQuery() const {
    std::string out;
    for (const auto& [key, value] : m_KeyValues) {
        // Every pair writes at least "=", so only the first finds out empty: a=1 and b=2 give
        // "a=1&b=2".
        if (!out.empty()) out.push_back('&');
        out += key;
        out.push_back('=');
        out += value;
    }
    return out;
}

// Values other than the function name are left out: _f=Login and id=7 give "Login with fields
// [id]".
std::string PHPRequestCore::Describe() const {
    std::string function;
    std::string names;
    for (const auto& [key, value] : m_KeyValues) {
        if (key == "_f") {
            function = value;
            continue;
        }
        if (!names.empty()) names += ", ";
        names += key;
    }
    return (function.empty() ? std::string("(no function)") : function) + " with fields [" + names + "]";
}

engine::Routine PHPRequestCore::Transfer(std::string url, bool post) {
    m_Downloading = true;
    if (!ServiceAddress::IsAllowed(m_BaseURL)) {
        // A refusal still creates a request, finished with status 0, so the code below and
        // Status() treat it like any failed transfer.
        DownloadData = std::make_shared<engine::HttpRequest>(post ? "POST" : "GET", m_BaseURL, engine::HttpReply::Text);
        DownloadData->Finish(0, "the address is not https");
    } else if (post) {
        DownloadData = engine::Http::PostForm(url, ConstructPostData());
    } else {
        // The fields are not added here, so the url of a GET must already carry its query.
        DownloadData = engine::Http::Get(url);
    }
    co_await engine::WaitForRequest(DownloadData);
    m_Downloading = false;
    m_Error = DownloadData->Error();
}
