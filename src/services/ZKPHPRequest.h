#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/PHPRequestCore.h"

namespace Zentrik::Network {

// One call of a server function with named text fields, as a form post or a GET query, whose
// JSON answer is read into a reply tree and a result code. The caller runs PerformRequest on a
// behaviour of its choice, then reads DidErrorOccur, ResponseType and JSONData.
class ZKPHPRequest : public PHPRequestCore {
public:
    // The words the server writes in fR.m.
    enum class PHPResponseType : std::int32_t {
        BadParse = 0,
        dns = 1,
        bad_input = 2,
        name_in_use = 3,
        not_found = 4,
        failed = 5,
        success = 6,
    };

    explicit ZKPHPRequest(std::string baseURL) : PHPRequestCore(std::move(baseURL)) {}
    ZKPHPRequest(std::string baseURL, std::string functionName)
        : PHPRequestCore(std::move(baseURL), std::move(functionName)) {}

    // Performs the request once; a start while one is in flight ends at once and sends nothing.
    engine::Routine PerformRequest(bool post);
    // The query: every key and value escaped on its own.
    std::string ConstructGetData() const { return EscapedQuery(); }

    // The word spelled exactly as the enumeration (case counts); none for any other text.
    static std::optional<PHPResponseType> ParseResponseType(std::string_view word);

    // The last good transfer's answer, members in the server's order; null before.
    nlohmann::ordered_json JSONData;
    PHPResponseType ResponseType = PHPResponseType::BadParse;

private:
    void ReadReply(const std::string& text);
};

}  // namespace Zentrik::Network
