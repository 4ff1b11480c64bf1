/*
 * Holds a widget's picture settings and turns them into geometry. Setters store a value and mark
 * the geometry changed, several of them returning early when nothing differs; BuildGeometry()
 * later reads all the settings together, describes the picture in a UISpriteShape and hands it to
 * the builder for the layout type. An atlas takes precedence over a texture, and with neither a
 * plain rectangle is drawn. The cut-off takes another path: it is a material property and needs no
 * rebuild.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

// The atlas and texture pointers are shared with the original, not duplicated.
UISprite::UISprite(const UISprite& other)
    : UIWidget(other),
      atlas_(other.atlas_),
      spriteName_(other.spriteName_),
      texture_(other.texture_),
      uvRect_(other.uvRect_),
      type_(other.type_),
      fillMethod_(other.fillMethod_),
      fillAmount_(other.fillAmount_),
      fillInvert_(other.fillInvert_),
      clipRegion_(other.clipRegion_),
      cutoff_(other.cutoff_) {}

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
    atlas_ = std::move(atlas);
    MarkGeometryChanged();
}

// Should the load yield null, the sprite falls back to its texture or to a plain rectangle.
void UISprite::SetAtlasPath(const std::string& path) { SetAtlas(UIAtlas::Load(path)); }

void UISprite::SetSpriteName(const std::string& name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    MarkGeometryChanged();
}

void UISprite::SetTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    MarkGeometryChanged();
}

// An empty path removes the texture without attempting a load.
void UISprite::SetTexturePath(const std::string& path) { SetTexture(path.empty() ? nullptr : Texture2D::Load(path)); }

void UISprite::SetUvRect(glm::vec4 rect) {
    uvRect_ = rect;
    MarkGeometryChanged();
}

// Does nothing without an atlas picture; a plain texture leaves the size as it is.
void UISprite::MakePixelPerfect() {
    if (const AtlasSprite* s = Picture()) SetSize({s->pixels.width, s->pixels.height});
}

void UISprite::SetType(UISpriteType type) {
    if (type == type_) return;
    type_ = type;
    MarkGeometryChanged();
}

void UISprite::SetTypeName(const std::string& name) {
    static const std::pair<const char*, UISpriteType> names[] = {{"auto", UISpriteType::Auto},
                                                                 {"simple", UISpriteType::Simple},
                                                                 {"sliced", UISpriteType::Sliced},
                                                                 {"tiled", UISpriteType::Tiled},
                                                                 {"filled", UISpriteType::Filled}};
    for (const auto& [n, type] : names) {
        if (name == n) return SetType(type);
    }
    // An unknown name leaves the current type in place. The match is exact, including case.
    Log::Warning("ui: no sprite type '" + name + "'");
}

void UISprite::SetFillMethod(UIFillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    MarkGeometryChanged();
}

void UISprite::SetFillMethodName(const std::string& name) {
    if (name == "horizontal") return SetFillMethod(UIFillMethod::Horizontal);
    if (name == "vertical") return SetFillMethod(UIFillMethod::Vertical);
    if (name == "radial") return SetFillMethod(UIFillMethod::Radial);
    Log::Warning("ui: no fill method '" + name + "'");
}

void UISprite::SetFillAmount(float amount) {
    // Clamping before the comparison means that 1.5 on an already full sprite causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    MarkGeometryChanged();
}

void UISprite::SetFillInvert(bool invert) {
    if (invert == fillInvert_) return;
    fillInvert_ = invert;
    MarkGeometryChanged();
}

void UISprite::SetClipRegion(glm::vec4 region) {
    region = glm::clamp(region, glm::vec4(0.0f), glm::vec4(1.0f));
    if (region == clipRegion_) return;
    clipRegion_ = region;
    MarkGeometryChanged();
}

// Writes straight to the material if there is one; otherwise the value just waits in cutoff_.
void UISprite::SetCutoff(float cutoff) {
    cutoff_ = std::clamp(cutoff, 0.0f, 1.0f);
    if (Material* m = GetMaterial()) ApplyMaterialExtras(*m);
}

// Null both when there is no atlas and when the atlas lacks the name; BuildGeometry() tells the
// two apart by testing atlas_ first.
const AtlasSprite* UISprite::Picture() const { return atlas_ ? atlas_->Find(spriteName_) : nullptr; }

void UISprite::BuildGeometry(UIGeometry& geometry) {
    UISpriteShape shape;
    shape.rect = LocalRect();
    shape.uvMin = {uvRect_.x, uvRect_.y};
    // The stored rectangle has a size, the shape wants corners: (0.25, 0, 0.5, 1) runs from (0.25,
    // 0) to (0.75, 1).
    shape.uvMax = {uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w};
    if (atlas_) {
        const AtlasSprite* s = Picture();
        if (!s) {
            // Drawn as nothing rather than as the whole atlas.
            if (!spriteName_.empty()) Log::Warning("ui: atlas has no sprite '" + spriteName_ + "'");
            return;
        }
        // The atlas sprite's coordinates replace those from uvRect_, which therefore has no effect
        // on atlas pictures.
        shape.uvMin = s->uvMin;
        shape.uvMax = s->uvMax;
        shape.pictureSize = {s->pixels.width, s->pixels.height};
        shape.border = s->border;
    } else if (texture_) {
        // The size in pixels of the region used: half the width of a 256 pixel texture gives 128.
        shape.pictureSize = glm::vec2(texture_->Width() * uvRect_.z, texture_->Height() * uvRect_.w);
    }
    if (clipRegion_ != glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) {
        const Rect& r = shape.rect;
        // Shares of the rectangle become its own units. For x -50 and width 100, a region starting
        // at 0.25 and 0.5 wide gives x -25 and width 50.
        geometry.clip = Rect{r.x + r.width * clipRegion_.x, r.y + r.height * clipRegion_.y, r.width * clipRegion_.z,
                             r.height * clipRegion_.w};
    }
    UISpriteType type = type_;
    // Auto is resolved at each build and type_ stays Auto, so switching to a picture with a border
    // changes the layout by itself.
    if (type == UISpriteType::Auto) type = shape.border != glm::vec4(0.0f) ? UISpriteType::Sliced : UISpriteType::Simple;
    switch (type) {
        case UISpriteType::Auto:
        case UISpriteType::Simple: BuildSimple(geometry, shape); break;
        case UISpriteType::Sliced: BuildSliced(geometry, shape); break;
        case UISpriteType::Tiled: BuildTiled(geometry, shape); break;
        case UISpriteType::Filled: BuildFilled(geometry, shape, fillMethod_, fillAmount_, fillInvert_); break;
    }
    // The clip is meant for the builder calls above only; it must not carry over to whatever is
    // added to this geometry next.
    geometry.clip.reset();
}

// Must choose in the same order as BuildGeometry(), or the texture coordinates would refer to a
// different picture.
std::shared_ptr<Texture2D> UISprite::MainTexture() const { return atlas_ ? atlas_->Texture() : texture_; }

void UISprite::ApplyMaterialExtras(Material& material) {
    // A zero is written only where the property exists: that resets a material given a cut-off
    // earlier, without touching one that does not have the property.
    if (cutoff_ > 0.0f || material.HasProperty(Material::kCutoff)) material.SetFloat(Material::kCutoff, cutoff_);
}

}  // namespace engine
