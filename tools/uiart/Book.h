// The list of sprites the atlas holds: each a name, a size, how it stretches and how to draw it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Lettering.h"

namespace uiart {

struct SpriteArt {
    std::string name;
    int width = 0;
    int height = 0;
    // Pixels kept unstretched at the left, bottom, right and top when drawn 9-sliced.
    std::optional<std::array<int, 4>> border;
    std::function<void(Canvas&)> draw;
};

class Book {
public:
    explicit Book(std::shared_ptr<TypeFace> display) : display_(std::move(display)) {}

    const TypeFace& Display() const { return *display_; }

    void Add(std::string name, int width, int height, std::function<void(Canvas&)> draw);
    // A 9-slice sprite: the same with the border it keeps (left, bottom, right, top).
    void AddSliced(std::string name, int width, int height, std::array<int, 4> border,
                   std::function<void(Canvas&)> draw);
    // A second name for a sprite already added, for skins several screens ask for by role.
    void Alias(std::string alias, const std::string& of);

    const std::vector<SpriteArt>& Sprites() const { return sprites_; }
    const std::vector<std::pair<std::string, std::string>>& Aliases() const { return aliases_; }

private:
    std::shared_ptr<TypeFace> display_;
    std::vector<SpriteArt> sprites_;
    std::vector<std::pair<std::string, std::string>> aliases_;
};

// The art, by family; each adds its sprites to the book.
void AddControls(Book& book);
void AddPanels(Book& book);
void AddCurrency(Book& book);
void AddPowerups(Book& book);
void AddHud(Book& book);
void AddTutorial(Book& book);
void AddMissions(Book& book);
void AddMenuArt(Book& book);
void AddCards(Book& book);
void AddLetters(Book& book);
void AddShapes(Book& book);

}  // namespace uiart
