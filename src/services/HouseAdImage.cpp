/*
 * Covers a house advert picture from address check to display. IsImageAddress vets the text of an
 * address, Decode turns downloaded bytes into a texture or an error, and PutOn ignores a null
 * texture, so a failed Decode can be passed straight on.
 */
#include "services/HouseAdImage.h"

#include "engine/net/HttpText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UISprite.h"

bool HouseAdImage::IsImageAddress(std::string_view url) {
    const std::size_t start = url.find("://");
    return engine::HasWebScheme(url) && start != std::string_view::npos && start + 3 < url.size() &&
           url[start + 3] != '/';
}

std::shared_ptr<engine::Texture2D> HouseAdImage::Decode(std::span<const unsigned char> bytes, std::string& error) {
    // Checked before decoding, so an oversized file costs no decoding work; exactly 2,097,152
    // bytes still passes.
    if (bytes.size() > kMaxBytes) {
        error = "the image is larger than " + std::to_string(kMaxBytes) + " bytes";
        return nullptr;
    }
    auto image = engine::Texture2D::LoadFromMemory(bytes.data(), bytes.size(), "house advert", kMaxSide);
    if (!image) error = "the image does not decode, or is more than " + std::to_string(kMaxSide) + " pixels across";
    return image;
}

void HouseAdImage::PutOn(engine::GameObject* object, const std::shared_ptr<engine::Texture2D>& image) {
    if (!object || !image) return;
    if (auto* sprite = object->GetComponent<engine::UISprite>()) {
        sprite->SetTexture(image);
        // The template's tint only marks an empty tile; the picture shows as it was drawn.
        sprite->SetColor(glm::vec4(1.0f));
    } else if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) {
        if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(image);
    }
}
