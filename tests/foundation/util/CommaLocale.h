#pragma once

#include <clocale>
#include <locale>
#include <string>

// Puts a locale that writes "1.234,5" in place for the life of the object, for C++ streams and
// for C's formatting alike: de_DE (scripts/install-deps builds it). A machine without it gets a
// made-up one with the same punctuation for C++ only; C's formatting then stays as it was.
class CommaLocale {
public:
    CommaLocale() : previous_(std::locale()), previousC_(std::setlocale(LC_ALL, nullptr)) {
        try {
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error&) {
            std::locale::global(std::locale(std::locale::classic(), new Punct));
        }
    }
    ~CommaLocale() {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, previousC_.c_str());
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    struct Punct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous_;
    std::string previousC_;
};
