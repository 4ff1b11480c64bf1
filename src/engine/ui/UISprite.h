#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UIAtlas;

// A picture: a named sprite of an atlas, or a whole texture (or a region of it), or a plain
// coloured rectangle when it has neither.
class UISprite : public UIWidget {
public:
    UISprite() = default;
    UISprite(const UISprite& other);

    const std::shared_ptr<UIAtlas>& Atlas() const { return atlas_; }
    void SetAtlas(std::shared_ptr<UIAtlas> atlas);
    void SetAtlasPath(const std::string& path);
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(const std::string& name);
    void SetTexture(std::shared_ptr<Texture2D> texture);
    void SetTexturePath(const std::string& path);
    // A region of the texture in texture coordinates (x, y, width, height from the bottom-left).
    void SetUvRect(glm::vec4 rect);
    // Sizes the sprite to its atlas picture's pixels.
    void MakePixelPerfect();

protected:
    void BuildGeometry(UIGeometry& geometry) override;
    std::shared_ptr<Texture2D> MainTexture() const override;

private:
    std::shared_ptr<UIAtlas> atlas_;
    std::string spriteName_;
    std::shared_ptr<Texture2D> texture_;
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
