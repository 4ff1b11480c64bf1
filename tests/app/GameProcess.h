#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

inline const char* GameBinary() { return VELLORA_TEST_BINARY_DIR "/src/app/vellora"; }

inline std::string ReadText(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Counts how often `part` stands in `text`.
inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The built game running as a child, its output going to files in `folder`.
class GameProcess {
public:
    // `environment`: name and value to set, or an empty value to remove the variable.
    GameProcess(const std::vector<std::string>& args, const fs::path& folder,
                const std::vector<std::pair<std::string, std::string>>& environment = {})
        : out_(folder / ("out-" + std::to_string(++count_) + ".txt")), err_(fs::path(out_).replace_extension(".err")) {
        pid_ = fork();
        if (pid_ != 0) return;
        for (const auto& [name, value] : environment) {
            if (value.empty()) unsetenv(name.c_str());
            else setenv(name.c_str(), value.c_str(), 1);
        }
        const int out = open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>(GameBinary())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ~GameProcess() {
        if (running()) {
            kill(pid_, SIGKILL);
            Wait();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits until the game has written `text` to its log, or has ended, or the time is up.
    bool WaitForLog(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Err().find(text) != std::string::npos) return true;
            if (!running()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void Signal(int signal) { kill(pid_, signal); }
    // The wait status of the ended game.
    int Wait() {
        if (!ended_) {
            waitpid(pid_, &status_, 0);
            ended_ = true;
        }
        return status_;
    }
    // Whether the game ended by itself with `code`.
    bool ExitedWith(int code) {
        const int status = Wait();
        return WIFEXITED(status) && WEXITSTATUS(status) == code;
    }
    std::string Out() const { return ReadText(out_); }
    std::string Err() const { return ReadText(err_); }

private:
    bool running() {
        if (ended_ || pid_ <= 0) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }

    static inline int count_ = 0;
    fs::path out_, err_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

}  // namespace apptest
