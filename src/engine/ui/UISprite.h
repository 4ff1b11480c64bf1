#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

class UIAtlas;
struct AtlasSprite;

// How a sprite lays its picture over its rectangle. Auto: sliced when the atlas gives the picture
// a border, simple otherwise.
enum class UISpriteType { Auto, Simple, Sliced, Tiled, Filled };

// A picture: a named sprite of an atlas, or a whole texture (or a region of it), or a plain
// coloured rectangle when it has neither. It can be stretched (simple), 9-sliced, tiled or
// filled a share of the way (bars, timers, clock faces); a clip region normalised to its
// rectangle shows only part of it; a cut-off leaves out the texels whose alpha is below it.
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

    UISpriteType Type() const { return type_; }
    void SetType(UISpriteType type);
    // "simple", "sliced", "tiled", "filled" or "auto", as scene files write them ("spriteType").
    void SetTypeName(const std::string& name);
    UIFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(UIFillMethod method);
    void SetFillMethodName(const std::string& name);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillInvert() const { return fillInvert_; }
    void SetFillInvert(bool invert);
    // The part shown (x, y, width, height as shares of the rectangle from its bottom-left).
    glm::vec4 ClipRegion() const { return clipRegion_; }
    void SetClipRegion(glm::vec4 region);
    float Cutoff() const { return cutoff_; }
    void SetCutoff(float cutoff);

protected:
    void BuildGeometry(UIGeometry& geometry) override;
    std::shared_ptr<Texture2D> MainTexture() const override;
    void ApplyMaterialExtras(Material& material) override;

private:
    const AtlasSprite* Picture() const;

    std::shared_ptr<UIAtlas> atlas_;
    std::string spriteName_;
    std::shared_ptr<Texture2D> texture_;
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
    UISpriteType type_ = UISpriteType::Auto;
    UIFillMethod fillMethod_ = UIFillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    bool fillInvert_ = false;
    glm::vec4 clipRegion_{0.0f, 0.0f, 1.0f, 1.0f};
    float cutoff_ = 0.0f;
};

}  // namespace engine
