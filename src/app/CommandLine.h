#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct LaunchOptions {
    bool headless = false;
    long long frames = -1;
    double dt = 0.0;  // 0: real time (windowed) or 1/60 (headless)
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string scene = "loading";
    std::string inputScript;
    std::string screenshot;
    std::string deviceModel;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // "on" or "off" forces what the game sees of the internet; empty: a real check, except
    // headless runs, which are offline so they play the same everywhere.
    std::string internet;
    // What the advertising stand-in does with a load: "fill", "empty" or "fail"; empty: as
    // resources/settings/adverts.json says.
    std::string adverts;
    // The bot plays: it starts runs from the menus and steers them.
    bool bot = false;
    bool help = false;
};

struct ParseResult {
    LaunchOptions options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
