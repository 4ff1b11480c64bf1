/*
 * Checks the address, then joins it unescaped with an escaped subject and body.
 */
#include "services/MailLink.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/net/HttpText.h"

bool MailLink::IsPlainAddress(std::string_view address) {
    return !address.empty() && std::count(address.begin(), address.end(), '@') == 1 &&
           address.find_first_of("?&#,;:/%\\ \t\r\n\"<>") == std::string_view::npos;
}

std::optional<std::string> MailLink::Build(std::string_view address, std::string_view subject, std::string_view body) {
    if (!IsPlainAddress(address)) {
        engine::Log::Warning("MailLink: refused a mail address that is not a plain one");
        return std::nullopt;
    }
    // The address goes in as it is, which relies on the check above; escaping keeps an "&" in the
    // subject from starting another field.
    return "mailto:" + std::string(address) + "?subject=" + engine::EscapeFormValue(subject) +
           "&body=" + engine::EscapeFormValue(body);
}
