#include "engine/ui/Font.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

struct Range {
    char32_t first;
    int count;
};
// Latin-1 and the punctuation and currency signs menus use.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2013, 2}, {0x2018, 4}, {0x201C, 4},
                             {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}};

std::map<std::string, std::weak_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Font>, std::less<>> cache;
    return cache;
}

std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> FindFontBytes(std::string_view name) {
    if (auto bytes = Resources::LoadBytes("fonts/" + std::string(name), {".ttf", ""})) return *bytes;
    // Only plain names reach the system folder, so a name cannot walk out of it.
    if (name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos) return {};
    return ReadFile(std::filesystem::path(kSystemFontDir) / (std::string(name) + ".ttf"));
}

}  // namespace

std::shared_ptr<Font> Font::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    std::shared_ptr<Font> font = FromBytes(FindFontBytes(name), std::string(name));
    if (!font) {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second) Log::Warning("ui: font '" + std::string(name) + "' not found");
        return nullptr;
    }
    cache[std::string(name)] = font;
    return font;
}

std::shared_ptr<Font> Font::FromBytes(const std::vector<unsigned char>& ttf, std::string name, float pixelHeight) {
    if (ttf.empty()) return nullptr;
    auto font = std::make_shared<Font>();
    font->name_ = std::move(name);
    if (!font->Bake(ttf, pixelHeight)) return nullptr;
    return font;
}

bool Font::Bake(const std::vector<unsigned char>& ttf, float pixelHeight) {
    ttf_ = ttf;
    info_.resize(sizeof(stbtt_fontinfo));
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    const int offset = stbtt_GetFontOffsetForIndex(ttf_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info, ttf_.data(), offset)) return false;
    scale_ = stbtt_ScaleForPixelHeight(info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    pixelHeight_ = pixelHeight;
    ascent_ = ascent * scale_;
    descent_ = descent * scale_;
    lineHeight_ = (ascent - descent + gap) * scale_;

    int total = 0;
    for (const Range& r : kRanges) total += r.count;
    std::vector<stbtt_packedchar> packed(total);
    std::vector<stbtt_pack_range> ranges;
    int at = 0;
    for (const Range& r : kRanges) {
        stbtt_pack_range range{};
        range.font_size = pixelHeight;
        range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        range.num_chars = r.count;
        range.chardata_for_range = packed.data() + at;
        ranges.push_back(range);
        at += r.count;
    }
    for (int side = 256; side <= 2048; side *= 2) {
        std::vector<unsigned char> coverage(static_cast<std::size_t>(side) * side);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) return false;
        stbtt_PackSetSkipMissingCodepoints(&pack, 1);
        const bool fits = stbtt_PackFontRanges(&pack, ttf_.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pack);
        if (!fits) continue;
        // Atlas rows run from the bottom up; the coverage bitmap from the top down.
        atlas_ = std::make_shared<Texture2D>(side, side, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 255);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                rgba[(static_cast<std::size_t>(side - 1 - y) * side + x) * 4 + 3] = coverage[static_cast<std::size_t>(y) * side + x];
        atlas_->SetPixels(rgba);
        atlas_->SetWrap(TextureWrapMode::Clamp);
        atlas_->SetName("font:" + name_);
        const float inv = 1.0f / static_cast<float>(side);
        at = 0;
        for (const Range& r : kRanges) {
            for (int i = 0; i < r.count; ++i, ++at) {
                const stbtt_packedchar& p = packed[at];
                const char32_t c = r.first + static_cast<char32_t>(i);
                if (p.x1 == p.x0 && p.xadvance == 0.0f) continue;  // not in this font
                Glyph g;
                g.min = {p.xoff, -p.yoff2};
                g.max = {p.xoff2, -p.yoff};
                g.uvMin = {p.x0 * inv, 1.0f - p.y1 * inv};
                g.uvMax = {p.x1 * inv, 1.0f - p.y0 * inv};
                g.advance = p.xadvance;
                glyphs_[c] = g;
            }
        }
        if (auto q = glyphs_.find(U'?'); q != glyphs_.end()) fallback_ = q->second;
        return true;
    }
    return false;
}

const Glyph& Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? fallback_ : it->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    return stbtt_GetCodepointKernAdvance(info, static_cast<int>(left), static_cast<int>(right)) * scale_;
}

}  // namespace engine
