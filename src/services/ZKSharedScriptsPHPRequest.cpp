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
    const std::string query = ConstructGetData();
    co_await Transfer(post ? m_BaseURL + "?" + QueryDigest() : m_BaseURL + "?" + query, post);
    if (DidErrorOccur()) {
        ZKSharedScripts::ZKDebug::LogNetworkAction("ZKPHPRequest.PerformRequest Error: " + m_Error + " (" + Describe() + ")",
                                                   true);
    }
}

}  // namespace ZKSharedScripts
