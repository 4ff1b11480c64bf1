#pragma once

#include <optional>
#include <string>
#include <string_view>

// A "mailto:" link with a subject and a body, each escaped on its own.
class MailLink {
public:
    // A plain address: one "@", and nothing that would start a query, a fragment or a second
    // address.
    static bool IsPlainAddress(std::string_view address);
    // None (with a warning) when the address is not a plain one.
    static std::optional<std::string> Build(std::string_view address, std::string_view subject, std::string_view body);
};
