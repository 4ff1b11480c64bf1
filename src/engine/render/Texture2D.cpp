/*
 * Creates, loads, samples and saves images held as RGBA bytes. Load turns a resource path into a
 * file, tries a cache of weak pointers, and otherwise goes through LoadFromFile to LoadFromMemory,
 * which decodes and flips the rows; SavePng flips them back. SetPixels and Resize raise the
 * version themselves, but SetPixel does not, so code that writes single pixels has to call Apply
 * afterwards for the renderer to notice.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/log/Log.h"
#include "engine/render/detail/GpuRelease.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Ids count up from 1 and are not reused, so the GPU release in the destructor cannot hit a later
// texture.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Larger images are refused: they would only come from a broken or hostile file.
constexpr int kMaxSide = 8192;

// Clamps first so the cast cannot wrap, then rounds to nearest: 0.5 gives 127.5, stored as 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// `loaded` is keyed by normalised file path and keeps no texture alive. `failed` mixes two kinds
// of entry: names for which no file was found and paths of files that did not decode.
struct Cache {
    std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> loaded;
    std::set<std::string, std::less<>> failed;
    bool hooked = false;
};

Cache& TheCache() {
    static Cache cache;
    if (!cache.hooked) {
        // Set before registering, so the hook is added once and its own calls to TheCache skip
        // this block.
        cache.hooked = true;
        Resources::AddUnloadHook([] {
            std::erase_if(TheCache().loaded, [](const auto& entry) { return entry.second.expired(); });
            // After an unload, files that did not decode are tried again and missing names are
            // warned about again.
            TheCache().failed.clear();
        });
    }
    return cache;
}

}  // namespace

Texture2D::Texture2D(int width, int height, const glm::vec4& fill)
    : width_(std::clamp(width, 1, kMaxSide)), height_(std::clamp(height, 1, kMaxSide)), id_(NextTextureId()) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = rgba[i % 4];
}

Texture2D::~Texture2D() { detail::ReleaseTextureGpu(id_); }

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(const unsigned char* bytes, std::size_t size, std::string name,
                                                     int maxSide) {
    // A caller can lower the limit but not raise it. This also means the constructor's clamp
    // leaves w and h as they are, so the row copy below fits the pixel buffer exactly.
    maxSide = std::min(maxSide, kMaxSide);
    if (bytes == nullptr || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, static_cast<int>(size), &w, &h, &channels) || w <= 0 || h <= 0 || w > maxSide ||
        h > maxSide) {
        return nullptr;
    }
    // The last argument asks for four channels whatever the file holds, which is what the row size
    // relies on.
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (data == nullptr) return nullptr;
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->name_ = std::move(name);
    // Image files list rows from the top; ours go from the bottom.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, row 0 comes from file row 2, row 1 from row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y) {
        std::copy_n(data + static_cast<std::size_t>(h - 1 - y) * row, row, texture->pixels_.data() + y * row);
    }
    stbi_image_free(data);
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path) {
    auto bytes = [&]() -> std::optional<std::vector<unsigned char>> {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return std::nullopt;
        std::vector<unsigned char> out;
        unsigned char buffer[65536];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
        std::fclose(f);
        return out;
    }();
    if (!bytes) return nullptr;
    // An empty file arrives with size 0 and is refused there. The full path becomes the name until
    // Load replaces it.
    return LoadFromMemory(bytes->data(), bytes->size(), path);
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view resourcePath) {
    Cache& cache = TheCache();
    const std::string name(resourcePath);
    // Keyed by the file found, so "x" and "x.png" share one texture.
    const auto file = Resources::FindFile(resourcePath, {"", ".png"});
    if (!file) {
        // A missing name is still looked up on the next call; the set just holds back the repeated
        // warning.
        if (cache.failed.insert(name).second) Log::Warning("texture '" + name + "' not found");
        return nullptr;
    }
    const std::string key = file->lexically_normal().string();
    if (auto it = cache.loaded.find(key); it != cache.loaded.end()) {
        // If the last holder has let go, the lock fails and the file is read again, overwriting
        // the stale entry below.
        if (auto live = it->second.lock()) return live;
    }
    // Unlike a missing name, a file that failed to decode is not read again until the unload hook
    // clears the set.
    if (cache.failed.count(key)) return nullptr;
    auto texture = LoadFromFile(file->string());
    if (!texture) {
        cache.failed.insert(key);
        Log::Warning("texture '" + name + "' is not a readable image");
        return nullptr;
    }
    // The first request names the texture: if "x" loaded it, a later request for "x.png" gets one
    // still named "x".
    texture->name_ = name;
    cache.loaded[key] = texture;
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::Solid(const glm::vec4& color, int size) {
    auto texture = std::make_shared<Texture2D>(size, size, color);
    texture->name_ = "solid";
    return texture;
}

// One instance shared by its callers for the life of the program, so writing to it would show
// wherever it is used.
const std::shared_ptr<Texture2D>& Texture2D::White() {
    static const std::shared_ptr<Texture2D> white = Solid(glm::vec4(1.0f));
    return white;
}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

glm::vec4 Texture2D::GetPixelBilinear(float u, float v) const {
    if (wrap_ == TextureWrapMode::Repeat) {
        u -= std::floor(u);
        v -= std::floor(v);
    } else {
        u = std::clamp(u, 0.0f, 1.0f);
        v = std::clamp(v, 0.0f, 1.0f);
    }
    // The half shift puts pixel centres on whole numbers. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of columns 1 and 2; u = 0 gives -0.5, a mix of columns -1 and 0.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int x, int y) {
        if (wrap_ == TextureWrapMode::Repeat) {
            // % keeps the sign in C++, so the width is added: for width 4, -1 becomes 3. When
            // clamping, GetPixel turns -1 into 0 instead.
            x = ((x % width_) + width_) % width_;
            y = ((y % height_) + height_) % height_;
        }
        return GetPixel(x, y);
    };
    const glm::vec4 bottom = glm::mix(at(x0, y0), at(x0 + 1, y0), tx);
    const glm::vec4 top = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return glm::mix(bottom, top, ty);
}

bool Texture2D::SetPixels(const std::vector<std::uint8_t>& rgba) {
    if (rgba.size() != pixels_.size()) return false;
    pixels_ = rgba;
    Apply();
    return true;
}

void Texture2D::Resize(int width, int height) {
    width_ = std::clamp(width, 1, kMaxSide);
    height_ = std::clamp(height, 1, kMaxSide);
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    Apply();
}

bool Texture2D::SavePng(const std::string& path) const {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> topDown(pixels_.size());
    for (int y = 0; y < height_; ++y) {
        std::copy_n(pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row, topDown.data() + y * row);
    }
    return stbi_write_png(path.c_str(), width_, height_, 4, topDown.data(), static_cast<int>(row)) != 0;
}

}  // namespace engine
