#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes everything but the unreserved characters (letters, digits, "-._~"), so "&",
// "=", "?" and "#" in a value stay inside it.
std::string EscapeFormValue(std::string_view value);
// "name=value&name=value" with each name and value escaped on its own.
std::string EncodeForm(const FormFields& fields);
// Whether `text` starts with `lowerPrefix` (written in lower case), ignoring case.
bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix);
// Whether the address is http:// or https:// (in any case).
bool HasWebScheme(std::string_view url);
// The address without user name, password, query or fragment: what a log line may name.
std::string EndpointOf(std::string_view url);

}  // namespace engine
