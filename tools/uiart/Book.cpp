/*
 * Stores sprite descriptions and aliases in the order they are added; the drawing functions are
 * kept, not run, and a sprite added without a border gets an empty optional.
 */
#include "Book.h"

namespace uiart {

void Book::Add(std::string name, int width, int height, std::function<void(Canvas&)> draw) {
    sprites_.push_back({std::move(name), width, height, std::nullopt, std::move(draw)});
}

void Book::AddSliced(std::string name, int width, int height, std::array<int, 4> border,
                     std::function<void(Canvas&)> draw) {
    sprites_.push_back({std::move(name), width, height, border, std::move(draw)});
}

void Book::Alias(std::string alias, const std::string& of) { aliases_.emplace_back(std::move(alias), of); }

}  // namespace uiart
