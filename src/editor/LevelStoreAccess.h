#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the level store is and the token that opens it, read when a request is made. The token
// is never part of the program or its resources: it comes from an environment variable or from
// a file only its owner can read, and no log line ever holds it (nor the address it goes in).
class LevelStoreAccess {
public:
    // The store's endpoint, such as the local store's http://127.0.0.1:PORT/vkp/api.
    static constexpr const char* AddressVariable = "VELLORA_LEVEL_STORE_URL";
    static constexpr const char* TokenVariable = "VELLORA_LEVEL_STORE_TOKEN";
    static constexpr const char* TokenFileVariable = "VELLORA_LEVEL_STORE_TOKEN_FILE";
    // The public store's endpoint in the "Keys" resource, used when no address is set.
    static constexpr const char* PublicAddressKey = "LevelStore/ApiURL";
    static constexpr std::size_t TokenLength = 32;

    // The address in AddressVariable, as set; empty when unset.
    static std::string LocalAddress();
    // The address in the "Keys" resource.
    static std::string PublicAddress();
    // The address requests go to, the token added to its query; empty, with the reason in why,
    // when there is no usable address (https, or http to this machine alone) or token.
    static std::string RequestURL(std::string* why);
    // 32 characters of the URL-safe base64 alphabet, as the store hands them out.
    static bool IsToken(std::string_view text);

private:
    static std::optional<std::string> Token(std::string* why);
};
