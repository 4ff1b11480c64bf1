/*
 * Builds the URL for level store requests from environment variables, a token file and the "Keys"
 * resource. RequestURL first settles the address, then asks Token for the token, and joins the
 * two. Each step that fails leaves its reason in why, naming where the value came from but never
 * the token itself.
 */
#include "editor/LevelStoreAccess.h"

#include <cstdlib>

#include "foundation/util/OwnerOnlyFile.h"
#include "services/PluginInterface.h"
#include "services/ServiceAddress.h"

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // A string must not be built from a null pointer; unset and empty variables thus look the same
    // to callers.
    return value ? value : "";
}

}  // namespace

std::string LevelStoreAccess::LocalAddress() { return Variable(AddressVariable); }

std::string LevelStoreAccess::PublicAddress() { return PluginInterface::GetKey(PublicAddressKey); }

bool LevelStoreAccess::IsToken(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    return text.size() == TokenLength && text.find_first_not_of(alphabet) == std::string_view::npos;
}

// Writes to why without a null check, so callers must pass a string. The environment variable wins
// over the file: when it is set but malformed, the result is a refusal and the file is not tried.
std::optional<std::string> LevelStoreAccess::Token(std::string* why) {
    std::string token = Variable(TokenVariable);
    std::string source = TokenVariable;
    if (token.empty()) {
        const std::string file = Variable(TokenFileVariable);
        if (file.empty()) {
            *why = std::string("no access token is set (") + TokenVariable + " or " + TokenFileVariable + ")";
            return std::nullopt;
        }
        std::string refusal;
        const std::optional<std::string> text = OwnerOnlyFile::Read(file, &refusal);
        if (!text) {
            *why = "the token file " + file + " is not used: " + refusal;
            return std::nullopt;
        }
        token = *text;
        source = "the token file " + file;
    }
    if (!IsToken(token)) {
        *why = source + " does not hold a token of " + std::to_string(TokenLength) + " letters, digits, '-' or '_'";
        return std::nullopt;
    }
    return token;
}

std::string LevelStoreAccess::RequestURL(std::string* why) {
    std::string scratch;
    if (!why) why = &scratch;
    const std::string local = LocalAddress();
    // The public address stands in only for an empty local one; a local address that is refused
    // below does not fall back to it.
    const std::string address = local.empty() ? PublicAddress() : local;
    const char* from = local.empty() ? PublicAddressKey : AddressVariable;
    if (address.empty()) {
        *why = std::string("no level store address is set (") + AddressVariable + ")";
        return {};
    }
    // The token joins the query, so an address of its own query or fragment could hide it.
    if (!ServiceAddress::IsAllowed(address) || address.find_first_of("?#") != std::string::npos) {
        *why = std::string("the level store address in ") + from +
               " is not https without a query (plain http is for this machine only)";
        return {};
    }
    const std::optional<std::string> token = Token(why);
    if (!token) return {};
    // The address has no query yet, so "?" starts one, and the token's alphabet needs no
    // percent-encoding.
    return address + "?token=" + *token;
}
