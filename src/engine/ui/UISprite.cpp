#include "engine/ui/UISprite.h"

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

UISprite::UISprite(const UISprite& other)
    : UIWidget(other), atlas_(other.atlas_), spriteName_(other.spriteName_), texture_(other.texture_), uvRect_(other.uvRect_) {}

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
    atlas_ = std::move(atlas);
    MarkGeometryChanged();
}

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

void UISprite::SetTexturePath(const std::string& path) { SetTexture(path.empty() ? nullptr : Texture2D::Load(path)); }

void UISprite::SetUvRect(glm::vec4 rect) {
    uvRect_ = rect;
    MarkGeometryChanged();
}

void UISprite::MakePixelPerfect() {
    if (!atlas_) return;
    if (const AtlasSprite* s = atlas_->Find(spriteName_)) SetSize({s->pixels.width, s->pixels.height});
}

void UISprite::BuildGeometry(UIGeometry& geometry) {
    const Rect r = LocalRect();
    glm::vec2 uvMin(uvRect_.x, uvRect_.y);
    glm::vec2 uvMax(uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w);
    if (atlas_) {
        const AtlasSprite* s = atlas_->Find(spriteName_);
        if (!s) {
            // Drawn as nothing rather than as the whole atlas.
            if (!spriteName_.empty()) Log::Warning("ui: atlas has no sprite '" + spriteName_ + "'");
            return;
        }
        uvMin = s->uvMin;
        uvMax = s->uvMax;
    }
    geometry.AddQuad({r.x, r.y}, {r.XMax(), r.YMax()}, uvMin, uvMax);
}

std::shared_ptr<Texture2D> UISprite::MainTexture() const { return atlas_ ? atlas_->Texture() : texture_; }

}  // namespace engine
