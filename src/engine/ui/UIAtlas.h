#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Rect.h"

namespace engine {

class Texture2D;

// One named picture in an atlas: its pixel rectangle (x, y from the image's top-left, as image
// editors show it), the texture coordinates that cover it, and for pictures drawn 9-sliced the
// widths of their unstretched edges in pixels (left, bottom, right, top).
struct AtlasSprite {
    std::string name;
    Rect pixels;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec4 border{0.0f};

    bool HasBorder() const { return border != glm::vec4(0.0f); }
};

// A texture holding many sprites, described by a JSON resource:
//   { "texture": "UI/Atlas", "sprites": { "coin": [0, 0, 64, 64],
//                                         "panel": { "rect": [64, 0, 160, 160], "border": [64, 70, 64, 64] } } }
class UIAtlas {
public:
    // Shared while anything holds it; none (logged) when the file or its texture is missing or bad.
    static std::shared_ptr<UIAtlas> Load(std::string_view path);
    // An atlas over a texture already in hand, with sprites added by AddSprite.
    explicit UIAtlas(std::shared_ptr<Texture2D> texture);

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void AddSprite(const std::string& name, const Rect& pixels, const glm::vec4& border = glm::vec4(0.0f));
    const AtlasSprite* Find(std::string_view name) const;
    // Sprite names in order, for animations that play every frame starting with a prefix.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;

private:
    std::shared_ptr<Texture2D> texture_;
    std::map<std::string, AtlasSprite, std::less<>> sprites_;
};

}  // namespace engine
