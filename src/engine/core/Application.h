#pragma once

#include <fstream>
#include <string>

namespace engine {

enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// Facts about the running program and the requests it makes of its host.
class Application {
public:
    static bool IsHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }

    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    // Quits after this frame because something the game cannot go on without failed; `why` is
    // the message it wrote, for the player to see before the program ends with a failure.
    static void QuitWithError(std::string why) {
        if (quitError_.empty()) quitError_ = std::move(why);
        quitRequested_ = true;
    }
    static const std::string& QuitError() { return quitError_; }
    static void ClearQuit() {
        quitRequested_ = false;
        quitError_.clear();
    }

    static ThreadPriority BackgroundLoadingPriority() { return loadingPriority_; }
    static void SetBackgroundLoadingPriority(ThreadPriority p) { loadingPriority_ = p; }

    // The version text; empty when it is not known.
    static const std::string& Version() { return version_; }
    static void SetVersion(std::string version) { version_ = std::move(version); }
    static const std::string& ProductName() { return productName_; }
    static const std::string& DataDirectory() { return dataDirectory_; }
    static void SetDataDirectory(std::string dir) { dataDirectory_ = std::move(dir); }

    // The device's model name as the system reports it (the desktop's DMI product name), unless
    // the launch set one; empty when neither is known.
    static const std::string& DeviceModel() {
        if (!deviceModelKnown_) {
            deviceModel_ = ReadSystemDeviceModel();
            deviceModelKnown_ = true;
        }
        return deviceModel_;
    }
    static void SetDeviceModel(std::string model) {
        deviceModel_ = std::move(model);
        deviceModelKnown_ = true;
    }

private:
    static std::string ReadSystemDeviceModel() {
        std::ifstream in("/sys/class/dmi/id/product_name");
        std::string line;
        if (!in || !std::getline(in, line)) return {};
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        return line;
    }

    static inline bool headless_ = false;
    static inline bool quitRequested_ = false;
    static inline std::string quitError_;
    static inline ThreadPriority loadingPriority_ = ThreadPriority::BelowNormal;
    static inline std::string version_ = "1.0.0";
    static inline std::string productName_ = "Vellora";
    static inline std::string dataDirectory_;
    static inline std::string deviceModel_;
    static inline bool deviceModelKnown_ = false;
};

}  // namespace engine
