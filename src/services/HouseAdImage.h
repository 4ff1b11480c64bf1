#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

// The pictures of house adverts: the addresses a list may name (http and https only), the
// checks a downloaded picture passes before it is shown, and where a tile shows it.
class HouseAdImage {
public:
    static constexpr std::size_t kMaxBytes = 2u << 20;
    static constexpr int kMaxSide = 2048;

    static bool IsImageAddress(std::string_view url);
    // The picture, or none with `error` saying why: too large, too wide or tall, or not an
    // image that decodes.
    static std::shared_ptr<engine::Texture2D> Decode(std::span<const unsigned char> bytes, std::string& error);
    // On the object's sprite when it has one, else as its renderer's main texture.
    static void PutOn(engine::GameObject* object, const std::shared_ptr<engine::Texture2D>& image);
};
