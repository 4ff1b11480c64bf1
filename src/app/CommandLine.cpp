/*
 * Turns the program's arguments into LaunchOptions, or into an error text for the first argument
 * that does not fit. ParseCommandLine looks each option name up in the table Flags() holds,
 * settles where its value comes from and passes it to that entry's function, which stores and
 * checks it. Parsing stops at the first error with the options read so far still in the result, so
 * a caller has to look at the error before the options. When an option is repeated, the later
 * value wins.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

// Succeeds only if the whole text is one number that fits T: std::from_chars stops at the first
// character it cannot use, so "12x" leaves ptr short of end and is refused. Empty text, a leading
// space or '+', and "-1" for an unsigned T fail too, and then out keeps its old value.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A scene is found by its name under the scenes folder, so the name may not lead anywhere else.
bool IsPlainName(const std::string& name) {
    // An empty name has no bad character for the loop to find, so it is refused here. Dots and
    // slashes are not plain, which stops "../x" at its first character.
    if (name.empty()) return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

struct Flag {
    bool takesValue;
    // Stores the value and returns whether it is acceptable. Many entries store first and test
    // afterwards, so "--width 63" leaves 63 in the options even though it is refused.
    std::function<bool(LaunchOptions&, const std::string&)> apply;
    const char* expected = nullptr;  // what a good value looks like, for the error text
};

const std::map<std::string, Flag>& Flags() {
    // Built on the first call and kept, so iterators into it stay valid between calls.
    static const std::map<std::string, Flag> flags = {
        {"--headless", {false, [](LaunchOptions& o, const std::string&) { return o.headless = true; }}},
        {"--help", {false, [](LaunchOptions& o, const std::string&) { return o.help = true; }}},
        {"--fullscreen", {false, [](LaunchOptions& o, const std::string&) { return o.fullscreen = true; }}},
        {"--bot", {false, [](LaunchOptions& o, const std::string&) { return o.bot = true; }}},
        {"--frames", {true, [](LaunchOptions& o, const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }}},
        {"--dt", {true, [](LaunchOptions& o, const std::string& v) { return ParseNumber(v, o.dt) && o.dt > 0.0 && o.dt <= 1.0; }}},
        {"--seed", {true, [](LaunchOptions& o, const std::string& v) {
             // Parsed into a plain integer first, so the optional is set only by a good number.
             // Seed 0 thus stays distinct from no seed at all.
             std::uint32_t seed = 0;
             if (!ParseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }}},
        {"--data-dir", {true, [](LaunchOptions& o, const std::string& v) { o.dataDir = v; return !v.empty(); }}},
        {"--scene", {true, [](LaunchOptions& o, const std::string& v) { o.scene = v; return IsPlainName(v); },
                     "a plain scene name: letters, digits, '_' and '-'"}},
        {"--input-script", {true, [](LaunchOptions& o, const std::string& v) { o.inputScript = v; return !v.empty(); }}},
        {"--screenshot", {true, [](LaunchOptions& o, const std::string& v) { o.screenshot = v; return !v.empty(); }}},
        {"--device-model", {true, [](LaunchOptions& o, const std::string& v) { o.deviceModel = v; return true; }}},
        {"--width", {true, [](LaunchOptions& o, const std::string& v) { return ParseNumber(v, o.width) && o.width >= 64; }}},
        {"--internet", {true, [](LaunchOptions& o, const std::string& v) {
             o.internet = v;
             return v == "on" || v == "off";
         }}},
        {"--adverts", {true, [](LaunchOptions& o, const std::string& v) {
             o.adverts = v;
             return v == "fill" || v == "empty" || v == "fail";
         }, "fill, empty or fail"}},
        {"--height", {true, [](LaunchOptions& o, const std::string& v) { return ParseNumber(v, o.height) && o.height >= 64; }}},
    };
    return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits "--name=value" at the first '=', so "--data-dir=a=b" gives the value "a=b". The
        // flag records that a value was attached even if it is empty: "--data-dir=" must reach the
        // option's own check and not take the next argument.
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Flags().find(name);
        if (it == Flags().end()) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        if (it->second.takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = "option '" + name + "' needs a value";
                return result;
            }
            // The next argument is taken whatever it looks like, so "--data-dir --bot" names a
            // folder "--bot". Advancing i here keeps the loop from reading the value as an option.
            value = args[++i];
        } else if (!it->second.takesValue && inlineValue) {
            result.error = "option '" + name + "' takes no value";
            return result;
        }
        if (!it->second.apply(result.options, value)) {
            result.error = "bad value '" + value + "' for option '" + name + "'";
            if (it->second.expected) result.error += " (expected " + std::string(it->second.expected) + ")";
            return result;
        }
    }
    return result;
}

// Written by hand apart from the Flags() table, so an option added or changed there needs its line
// here as well.
std::string UsageText() {
    return "Usage: vellora [options]\n"
           "  --headless           run without a window, sound device or GL\n"
           "  --frames N           stop after N frames\n"
           "  --dt S               fixed frame time in seconds (headless default 1/60)\n"
           "  --seed N             seed the random generator\n"
           "  --data-dir DIR       keep saved progress in DIR\n"
           "  --scene NAME         start in scene NAME (default: loading)\n"
           "  --input-script FILE  play scripted touches and keys\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --device-model NAME  the device model the game sees\n"
           "  --width W, --height H  window size (default 540x960)\n"
           "  --fullscreen         start in full screen (F11 toggles)\n"
           "  --internet on|off    what the game sees of the internet (default: checked;\n"
           "                       off when headless)\n"
           "  --adverts fill|empty|fail  what the advert stand-in does with a load (default:\n"
           "                       resources/settings/adverts.json)\n"
           "  --bot                let the bot play; prints each run's score, coins and distance,\n"
           "                       then the rank and missions reached\n"
           "  --help               show this text\n";
}

}  // namespace app
