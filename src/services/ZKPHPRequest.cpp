/*
 * Sends one server call and turns its JSON answer into a tree and a result code. PerformRequest
 * builds the address, waits for the base class's transfer and passes the text to ReadReply only
 * when no transfer error occurred. ReadReply catches what goes wrong in reading and reports it as
 * BadParse, so callers check DidErrorOccur first and ResponseType second.
 */
#include "services/ZKPHPRequest.h"

#include <array>
#include <stdexcept>

#include "engine/log/Log.h"
#include "foundation/util/ZKDebug.h"

namespace Zentrik::Network {

namespace {
// The position is the enumeration value: "dns" at index 1 becomes dns = 1. A word added or moved
// here needs the same change in PHPResponseType.
constexpr std::array<std::string_view, 7> kWords{"BadParse", "dns",    "bad_input", "name_in_use",
                                                 "not_found", "failed", "success"};
}

std::optional<ZKPHPRequest::PHPResponseType> ZKPHPRequest::ParseResponseType(std::string_view word) {
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        if (kWords[i] == word) return static_cast<PHPResponseType>(i);
    }
    return std::nullopt;
}

engine::Routine ZKPHPRequest::PerformRequest(bool post) {
    if (m_Downloading) co_return;
    // Built before the co_await: a temporary inside the awaited call is destroyed twice by g++ 12.
    std::string url = post ? m_BaseURL : m_BaseURL + "?" + ConstructGetData();
    co_await Transfer(std::move(url), post);
    if (DidErrorOccur()) {
        ZKDebug::LogNetworkAction("ZKPHPRequest.PerformRequest Error: " + m_Error + " (" + Describe() + ")", true);
        // ResponseType and JSONData keep their earlier values here, so they say nothing about a
        // failed transfer.
        co_return;
    }
    ReadReply(DownloadData->Text());
}

void ZKPHPRequest::ReadReply(const std::string& text) {
    try {
        // Assigned before the checks below: valid JSON without a usable fR.m leaves its tree here
        // beside BadParse, while text that does not parse leaves the previous tree.
        JSONData = nlohmann::ordered_json::parse(text);
        // A missing member makes at() throw, which the second handler turns into BadParse.
        // {"fR":{"m":"failed"}} passes and gives failed.
        const auto& fR = JSONData.at("fR");
        const auto& m = fR.at("m");
        if (!fR.is_object() || !m.is_string()) throw std::invalid_argument("fR.m is not a text");
        const auto type = ParseResponseType(m.get<std::string>());
        if (!type) throw std::invalid_argument("fR.m names no result");
        ResponseType = *type;
    } catch (const nlohmann::json::parse_error&) {
        // The parser's own text quotes the answer, which stays out of the log.
        ResponseType = PHPResponseType::BadParse;
        engine::Log::Error("ZKPHPRequest.PerformRequest: the answer is not JSON");
    } catch (const std::exception& e) {
        ResponseType = PHPResponseType::BadParse;
        engine::Log::Error(std::string("ZKPHPRequest.PerformRequest: the answer could not be read: ") + e.what());
    }
}

}  // namespace Zentrik::Network
