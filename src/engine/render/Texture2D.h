#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// An RGBA image, 8 bits a channel, rows from the bottom up (row 0 is the bottom, as texture
// coordinates count). The pixels stay on the CPU side so headless runs and tests can read them;
// the renderer uploads them again whenever Version() changes.
class Texture2D {
public:
    Texture2D(int width, int height, const glm::vec4& fill = glm::vec4(1.0f));
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;
    ~Texture2D();

    // A PNG (or any format stb_image reads) from the resource store by path, with or without
    // ".png". Loaded once and shared while anything holds it. None when missing or unreadable
    // (logged once per path).
    static std::shared_ptr<Texture2D> Load(std::string_view resourcePath);
    // An image in memory; none when it does not decode or a side is longer than maxSide pixels
    // (checked from the header, before anything is decoded).
    static std::shared_ptr<Texture2D> LoadFromMemory(const unsigned char* bytes, std::size_t size,
                                                     std::string name = "", int maxSide = 8192);
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path);
    // A tiny texture of one colour; white is what untextured materials sample.
    static std::shared_ptr<Texture2D> Solid(const glm::vec4& color, int size = 1);
    static const std::shared_ptr<Texture2D>& White();
    // A texture filled by a function of the pixel's coordinates.
    template <class Fn>
    static std::shared_ptr<Texture2D> Generate(int width, int height, Fn&& colorAt) {
        auto t = std::make_shared<Texture2D>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) t->SetPixel(x, y, colorAt(x, y));
        t->Apply();
        return t;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Out-of-range coordinates are clamped on read and ignored on write.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Bilinear read at texture coordinates (0..1, wrapping as the wrap mode says).
    glm::vec4 GetPixelBilinear(float u, float v) const;
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Replaces every pixel; false (and nothing changes) when the size does not match.
    bool SetPixels(const std::vector<std::uint8_t>& rgba);
    // Resizes and clears to transparent black.
    void Resize(int width, int height);
    // Marks the pixels changed so the renderer uploads them.
    void Apply() { ++version_; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode mode) { filter_ = mode; ++version_; }
    TextureWrapMode Wrap() const { return wrap_; }
    void SetWrap(TextureWrapMode mode) { wrap_ = mode; ++version_; }

    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    // Writes the texture as a PNG file; false when it cannot be written.
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<std::uint8_t> pixels_;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
