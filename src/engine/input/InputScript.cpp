/*
 * Turns script text into a list of commands sorted by time, or into one error for the first bad
 * line. ParseInputScript cuts the text into lines, Words strips comments and splits at blanks, and
 * ReadCommand checks the words and fills a command. An empty error string means success, and a
 * single bad line rejects the whole script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Longest gesture a script may ask for; longer ones are surely typing mistakes.
constexpr double kMaxDuration = 3600.0;
// How much of a bad word an error line shows: enough to recognise it, never a whole file.
constexpr std::size_t kMaxQuoted = 80;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A word of the script as an error line quotes it: cut short, bytes that do not print escaped,
// so a stray binary file cannot flood or garble the terminal.
std::string Quoted(std::string_view word) {
    std::string out = "'";
    // The limit counts bytes of the word, not of the output: a byte such as 0x07 becomes four
    // characters, so 80 of them give 320.
    for (const unsigned char c : word.substr(0, kMaxQuoted)) {
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
    if (word.size() > kMaxQuoted) out += "...";
    return out + "'";
}

// Accepts a word only when all of it is a finite number: "1.5s" leaves a rest, and "inf" and "nan"
// parse but are not finite. from_chars ignores the locale, so the decimal point is a dot
// everywhere.
bool ToNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::vector<std::string> Words(std::string_view line) {
    // The cut comes before the split, so a '#' inside a word or in the text of a "type" command
    // ends the line too.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads one line's words into `cmd`; the error text when they do not make a command.
std::string ReadCommand(const std::vector<std::string>& w, InputScriptCommand& cmd) {
    using Kind = InputScriptCommand::Kind;
    if (!ToNumber(w[0], cmd.time) || cmd.time < 0.0) return "bad time " + Quoted(w[0]);
    if (w.size() < 2) return "missing command";
    const std::string& verb = w[1];
    std::vector<double> n;
    // Reads exactly `count` numbers, from word `first` to the line's end, into `n`. A swipe asks
    // for 5 from word 2, so its line must have 7 words; this exact match is what makes the
    // indexing of `n` below valid.
    const auto numbers = [&](std::size_t first, std::size_t count) -> std::string {
        if (w.size() != first + count) return "'" + verb + "' takes " + std::to_string(count) + " numbers";
        for (std::size_t i = first; i < w.size(); ++i) {
            double v = 0.0;
            if (!ToNumber(w[i], v)) return "bad number " + Quoted(w[i]);
            n.push_back(v);
        }
        return "";
    };
    std::string error;
    if (verb == "swipe") {
        if (!(error = numbers(2, 5)).empty()) return error;
        cmd.kind = Kind::Swipe;
        cmd.from = {n[0], n[1]};
        cmd.to = {n[2], n[3]};
        cmd.duration = n[4];
    } else if (verb == "tap" || verb == "hold") {
        if (!(error = numbers(2, verb == "tap" ? 2 : 3)).empty()) return error;
        cmd.kind = verb == "tap" ? Kind::Tap : Kind::Hold;
        cmd.from = cmd.to = {n[0], n[1]};
        cmd.duration = verb == "tap" ? 0.0 : n[2];
    } else if (verb == "tilt") {
        if (!(error = numbers(2, 1)).empty()) return error;
        cmd.kind = Kind::Tilt;
        cmd.tilt = static_cast<float>(std::clamp(n[0], -1.0, 1.0));
    } else if (verb == "scroll") {
        if (!(error = numbers(2, 1)).empty()) return error;
        cmd.kind = Kind::Scroll;
        cmd.wheel = static_cast<float>(n[0]);
    } else if (verb == "type") {
        if (w.size() < 3) return "'type' takes the text to type";
        cmd.kind = Kind::Type;
        // Rejoined with one blank, since Words has already lost the original spacing.
        for (std::size_t i = 2; i < w.size(); ++i) cmd.text += (i > 2 ? " " : "") + w[i];
    } else if (verb == "key") {
        if (w.size() != 4) return "'key' takes an action (down, up, press) and a key name";
        const auto key = KeyCodeFromName(w[3]);
        if (!key || *key == KeyCode::None) return "unknown key " + Quoted(w[3]);
        cmd.key = *key;
        if (w[2] == "down") {
            cmd.kind = Kind::KeyDown;
        } else if (w[2] == "up") {
            cmd.kind = Kind::KeyUp;
        } else if (w[2] == "press") {
            cmd.kind = Kind::KeyPress;
        } else {
            return "unknown key action " + Quoted(w[2]);
        }
    } else {
        return "unknown command " + Quoted(verb);
    }
    // Checked once for all commands: those without a duration keep 0 and pass.
    if (cmd.duration < 0.0 || cmd.duration > kMaxDuration) return "bad duration";
    return "";
}

}  // namespace

InputScriptParse ParseInputScript(std::string_view text) {
    InputScriptParse result;
    // Editors on some systems start a UTF-8 text with the mark.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int lineNumber = 0;
    std::size_t pos = 0;
    // The last line needs no newline: for "a\nb" the line ends are 1 and 3, and `pos` then becomes
    // 4, past the size of 3. Blank and comment lines are counted before they are skipped, so error
    // lines match the text.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        const auto words = Words(text.substr(pos, end - pos));
        pos = end + 1;
        if (words.empty()) continue;
        InputScriptCommand cmd;
        cmd.line = lineNumber;
        if (std::string error = ReadCommand(words, cmd); !error.empty()) {
            result.commands.clear();
            result.error = "line " + std::to_string(lineNumber) + ": " + error;
            return result;
        }
        result.commands.push_back(cmd);
    }
    // Stability matters at equal times: a "key down" and the "key up" written after it could
    // otherwise swap and leave the key held.
    std::stable_sort(result.commands.begin(), result.commands.end(),
                     [](const InputScriptCommand& a, const InputScriptCommand& b) { return a.time < b.time; });
    return result;
}

}  // namespace engine
