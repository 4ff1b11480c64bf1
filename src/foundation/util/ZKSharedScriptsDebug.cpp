/*
 * Forwards to the global log class; the leading "::" is needed because plain ZKDebug here names
 * this class.
 */
#include "foundation/util/ZKSharedScriptsDebug.h"

#include "foundation/util/ZKDebug.h"

namespace ZKSharedScripts {

void ZKDebug::LogNetworkAction(std::string_view output, bool error) { ::ZKDebug::LogNetworkAction(output, error); }

void ZKDebug::DumpException(const std::exception& ex) { ::ZKDebug::DumpException(ex); }

}  // namespace ZKSharedScripts
