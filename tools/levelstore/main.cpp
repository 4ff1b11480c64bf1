// The local level store: the level records the editor uploads, downloads, renames and deletes,
// kept in a SQLite file, served on 127.0.0.1 to anyone holding its access token.
//
//   vellora_level_store [--dir DIR] [--port N]
//
// DIR (by default $XDG_DATA_HOME/vellora/level-store) holds the records ("levels.db") and the
// token ("token", readable by its owner alone, made on the first start and kept after that). It
// prints the two lines that point the editor at it, then serves until it is interrupted.
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "LevelStore.h"
#include "LevelStoreServer.h"
#include "foundation/util/OwnerOnlyFile.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTokenLength = 32;
constexpr std::string_view kTokenAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string NewToken() {
    std::random_device random;  // the system's entropy source
    std::string token;
    while (token.size() < kTokenLength) {
        const unsigned bits = random();
        // 64 symbols: each byte's low six bits pick one evenly.
        for (int shift = 0; shift < 32 && token.size() < kTokenLength; shift += 8) {
            token.push_back(kTokenAlphabet[(bits >> shift) & 63u]);
        }
    }
    return token;
}

bool IsToken(const std::string& text) {
    return text.size() == kTokenLength && text.find_first_not_of(kTokenAlphabet) == std::string::npos;
}

fs::path DefaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vellora" / "level-store";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vellora/level-store";
    return "level-store";
}

// The token kept in the folder, or a new one written there the first time.
bool Token(const fs::path& file, std::string& token) {
    std::string why;
    if (!fs::exists(fs::symlink_status(file))) {
        token = NewToken();
        if (OwnerOnlyFile::Create(file, token + "\n", &why)) return true;
        std::fprintf(stderr, "The token file %s %s\n", file.c_str(), why.c_str());
        return false;
    }
    const auto text = OwnerOnlyFile::Read(file, &why);
    if (!text) {
        std::fprintf(stderr, "The token file %s is not used: %s\n", file.c_str(), why.c_str());
        return false;
    }
    if (!IsToken(*text)) {
        std::fprintf(stderr, "The token file %s does not hold a token of %zu letters, digits, '-' or '_'\n", file.c_str(),
                     kTokenLength);
        return false;
    }
    token = *text;
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: vellora_level_store [--dir DIR] [--port N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder = DefaultFolder();
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            char* end = nullptr;
            const long value = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || value < 0 || value > 65535) return Usage();
            port = static_cast<int>(value);
        } else {
            return Usage();
        }
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "The folder %s cannot be made: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    ::chmod(folder.c_str(), 0700);  // the records are the team's work in progress
    std::string token;
    if (!Token(folder / "token", token)) return 1;

    // Interrupts are waited for below, not taken on the server's threads.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    try {
        levelstore::LevelStore store((folder / "levels.db").string());
        levelstore::LevelStoreServer server(store, token);
        if (!server.Start(port)) {
            std::fprintf(stderr, "Port %d on 127.0.0.1 cannot be had\n", port);
            return 1;
        }
        std::printf("export VELLORA_LEVEL_STORE_URL=%s\n", server.Address().c_str());
        std::printf("export VELLORA_LEVEL_STORE_TOKEN_FILE=%s\n", fs::absolute(folder / "token").c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stops, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
