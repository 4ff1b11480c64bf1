#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Plain track objects (cells, obstacles, coin rings) kept for reuse once released, so that
// streaming the track makes none once the run is warm: Take hands out a kept one, or a new one
// when none is left; GiveBack keeps one. Filled at warm-up to as many as a track can hold at
// once, the list's own storage with them.
template <class T>
class SpareList {
public:
    std::unique_ptr<T> Take() {
        if (spares_.empty()) return std::make_unique<T>();
        std::unique_ptr<T> spare = std::move(spares_.back());
        spares_.pop_back();
        return spare;
    }
    void GiveBack(std::unique_ptr<T> spare) {
        if (spare) spares_.push_back(std::move(spare));
    }
    // Makes spares until `total` objects are out or kept.
    void Fill(std::size_t total, std::size_t out = 0) {
        if (total <= out) return;
        spares_.reserve(total);
        while (spares_.size() + out < total) spares_.push_back(std::make_unique<T>());
    }
    template <class Fn>
    void ForEach(Fn fn) {
        for (auto& spare : spares_) fn(*spare);
    }
    std::size_t Count() const { return spares_.size(); }
    void Clear() { spares_.clear(); }

private:
    std::vector<std::unique_ptr<T>> spares_;
};
