#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A level file the game cannot use. The one error a bad file raises names the file, the record
// (tile or segment name and index) and the key, so a designer can find the fault.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value being read sits in a level file.
struct LevelRecordPlace {
    std::string file;
    std::string record;  // empty while reading the file's top level

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    // The place of a nested record: "tile "A" (index 2), obstacle 1".
    LevelRecordPlace Within(std::string_view what, std::size_t index) const;
};
