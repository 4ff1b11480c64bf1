#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opening a link with the system: web pages, mail and the store. Every link goes through one
// allow-list: http and https addresses with a host, mailto addresses, and store links
// ("market://details?id=<package>") mapped to their https page, whose base address is the
// "storePageBase" setting of resources/settings/platform.json. Anything else is refused. The
// system's opener (xdg-open) is started directly with the address as its one argument, never
// through a shell, so nothing in an address can run a command.
class Links {
public:
    // Opens the link; false when it was refused or the opener could not start. Headless runs
    // open nothing (a test records links with LinkRecorder).
    static bool OpenURL(std::string_view url);
    // The address that OpenURL would hand to the system, or none when the link is refused.
    static std::optional<std::string> Allowed(std::string_view url);

    static void SetStorePageBase(std::string base);
    // From the setting until set; empty when there is none.
    static const std::string& StorePageBase();

    // Starts `program` (looked up on PATH) with `argument` as its one argument and no shell;
    // false when it could not start. The child is reaped in the background.
    static bool Spawn(const std::string& program, const std::string& argument);

    // Engine-internal (LinkRecorder): where allowed links go instead of the system's opener.
    using Launcher = std::function<bool(const std::string&)>;
    static Launcher SetLauncher(Launcher launcher);
};

// For tests: while one lives, allowed links are noted instead of opened.
class LinkRecorder {
public:
    LinkRecorder();
    ~LinkRecorder();
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
    Links::Launcher previous_;
};

}  // namespace engine
