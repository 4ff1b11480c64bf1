/*
 * Filters web, mail and store links and passes accepted ones to a launcher or, when none is set,
 * to the system's opener. OpenURL sends each link through Allowed, which may rewrite it, and only
 * that result travels on. The launcher and the store page base share one static state.
 * LinkRecorder swaps in a launcher that notes addresses instead of opening them, and its
 * destructor puts the previous one back, so nested recorders must end in reverse order.
 */
#include "engine/platform/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/net/HttpText.h"
#include "engine/platform/PlatformSettings.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kStorePrefix = "market://details?id=";

struct State {
    std::optional<std::string> storePageBase;
    Links::Launcher launcher;
};

State& S() {
    static State state;
    return state;
}

// Control characters and blanks never belong in an address handed to the system.
bool Printable(std::string_view url) {
    for (char ch : url) {
        // Where char is signed, bytes above 0x7F would be negative and fail the test below; the
        // cast lets UTF-8 text through.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool HasHost(std::string_view url) {
    const std::size_t start = url.find("://") + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    return end == std::string_view::npos ? start < url.size() : end > start;
}

// A store package name: letters, digits, '_' and '.'.
bool PackageName(std::string_view name) {
    if (name.empty()) return false;
    for (char ch : name) {
        // isalnum is undefined for negative values other than EOF, hence the cast.
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '_' && c != '.') return false;
    }
    return true;
}

bool OpenWithSystem(const std::string& url) {
    // A headless run has no one to show a browser to.
    if (Application::IsHeadless()) return true;
    return Links::Spawn("xdg-open", url);
}

}  // namespace

std::optional<std::string> Links::Allowed(std::string_view url) {
    if (!Printable(url)) return std::nullopt;
    if (HasWebScheme(url)) {
        if (!HasHost(url)) return std::nullopt;
        return std::string(url);
    }
    if (StartsWithNoCase(url, "mailto:")) {
        // Seven is the length of "mailto:" itself, so this refuses a link with no recipient.
        if (url.size() == 7) return std::nullopt;
        return std::string(url);
    }
    if (StartsWithNoCase(url, kStorePrefix)) {
        const std::string_view package = url.substr(kStorePrefix.size());
        const std::string& base = StorePageBase();
        if (!PackageName(package) || !HasWebScheme(base)) return std::nullopt;
        // The name is appended as it stands, so the base must end exactly where a package name
        // belongs. PackageName has already refused characters such as '&' that could add further
        // parameters.
        return base + std::string(package);
    }
    return std::nullopt;
}

bool Links::OpenURL(std::string_view url) {
    const std::optional<std::string> address = Allowed(url);
    if (!address) {
        // The scheme alone: the rest of a refused link may carry anything.
        const std::string_view scheme = url.substr(0, std::min(url.find(':'), std::size_t{16}));
        Log::Warning("Links: refused a link of scheme '" + std::string(scheme) + "'");
        return false;
    }
    const Launcher& launcher = S().launcher;
    return launcher ? launcher(*address) : OpenWithSystem(*address);
}

void Links::SetStorePageBase(std::string base) { S().storePageBase = std::move(base); }

const std::string& Links::StorePageBase() {
    State& s = S();
    // Loaded on first use and then kept, so later changes to the settings are not seen; a base set
    // beforehand prevents the load.
    if (!s.storePageBase) s.storePageBase = PlatformSettings::Get().storePageBase;
    return *s.storePageBase;
}

bool Links::Spawn(const std::string& program, const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener reads nothing from the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // argv wants writable char pointers, which the const parameters cannot give. The address goes
    // in as a single argument with no shell to interpret it.
    std::string programCopy = program;
    std::string argumentCopy = argument;
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno, so strerror is given that
    // result.
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Warning("Links: could not start " + program + ": " + std::strerror(error));
        return false;
    }
    // Reaped where it cannot hold up a frame; the opener hands over to the browser and ends.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is retried; without a completed wait the ended
        // child would remain as a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True means only that the program was started; its exit status is dropped.
    return true;
}

Links::Launcher Links::SetLauncher(Launcher launcher) {
    Launcher previous = std::move(S().launcher);
    S().launcher = std::move(launcher);
    return previous;
}

LinkRecorder::LinkRecorder() {
    // The launcher captures `this`, so the recorder must stay at its address while installed.
    // Returning true makes OpenURL report success.
    previous_ = Links::SetLauncher([this](const std::string& url) {
        opened_.push_back(url);
        return true;
    });
}

LinkRecorder::~LinkRecorder() { Links::SetLauncher(std::move(previous_)); }

}  // namespace engine
