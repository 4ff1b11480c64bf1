#pragma once

#include <string>

#include "services/PHPRequestCore.h"

namespace ZKSharedScripts {

// The older twin of the form-post request, from the shared scripts: the same fields, but a
// post goes to an address that carries the MD5 digest of the query text, and the answer is not
// read.
class ZKPHPRequest : public PHPRequestCore {
public:
    explicit ZKPHPRequest(std::string baseURL) : PHPRequestCore(std::move(baseURL)) {}
    ZKPHPRequest(std::string baseURL, std::string functionName)
        : PHPRequestCore(std::move(baseURL), std::move(functionName)) {}

    // Performs the request once; a start while one is in flight ends at once and sends nothing.
    engine::Routine PerformRequest(bool post);
    // The query with every key and value escaped on its own; logs the function and the field
    // names (never the values, which may be tokens).
    std::string ConstructGetData() const;
    // The MD5 the posting address carries: of the keys and values as they stand.
    std::string QueryDigest() const;
};

}  // namespace ZKSharedScripts
