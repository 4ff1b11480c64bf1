/*
 * Builds the version text afresh from the current store flag.
 */
#include "foundation/state/GameConstants.h"

std::string GameConstants::VersionNumber() {
    std::string version = BaseVersionNumber_;
    if (CompileForAmazonAppStore) version += ".amzn";
    return version;
}
