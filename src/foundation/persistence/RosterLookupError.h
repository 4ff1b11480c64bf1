#pragma once

#include <stdexcept>
#include <string>

// A roster asked by type for an id it does not hold. Both rosters raise it with the same text,
// and it keeps the id so a caller can say which one was wanted.
class RosterLookupError : public std::runtime_error {
public:
    explicit RosterLookupError(int id)
        : std::runtime_error("KXCharacterData.GetDataForType Exception: " + std::to_string(id)), id_(id) {}
    int Id() const { return id_; }

private:
    int id_;
};
