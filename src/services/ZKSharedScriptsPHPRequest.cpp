/*
 * Sends the request's fields and logs a transfer that failed. PerformRequest builds the query,
 * puts it after the base address, or its digest for a post, and looks at the error only once
 * Transfer has ended.
 */
#include "services/ZKSharedScriptsPHPRequest.h"

#include "foundation/util/ZKSharedScriptsDebug.h"
#include "foundation/util/ZKUtility.h"
#include "engine/log/Log.h"

namespace ZKSharedScripts {

std::string ZKPHPRequest::ConstructGetData() const {
    engine::Log::Info("STRING DATA " + Describe());
    return EscapedQuery();
}

std::string ZKPHPRequest::QueryDigest() const { return ZKUtility::Md5Sum(PlainQuery()); }

engine::Routine ZKPHPRequest::PerformRequest(bool post) {
    if (m_Downloading) co_return;
    // Runs for a post too, so both kinds leave the log line.
    const std::string query = ConstructGetData();
    // Built before the co_await: a temporary inside the awaited call is destroyed twice by g++ 12.
    std::string url = m_BaseURL + "?" + (post ? QueryDigest() : query);
    co_await Transfer(std::move(url), post);
    if (DidErrorOccur()) {
        ZKSharedScripts::ZKDebug::LogNetworkAction("ZKPHPRequest.PerformRequest Error: " + m_Error + " (" + Describe() + ")",
                                                   true);
    }
}

}  // namespace ZKSharedScripts
