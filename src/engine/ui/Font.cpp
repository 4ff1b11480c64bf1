/*
 * Turns a TrueType file into one atlas texture with glyph tables for several sizes, and answers
 * glyph and kerning lookups from them. Load looks in a cache of weak pointers, then finds the
 * bytes and hands them to FromBytes, which calls Bake. Bake reads the font's metrics and has Pack
 * try growing atlas sizes until one holds the glyphs. Glyph measures are stored in pixels of the
 * base size, whichever rung they were drawn at, so callers need a single scale. The font keeps the
 * file's bytes, because kerning is still read from them after baking.
 */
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

// A run of consecutive characters: {0x20, 95} covers 0x20 to 0x7E.
struct Range {
    char32_t first;
    int count;
};
// Latin-1 and the punctuation and currency signs menus use.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x2013, 2}, {0x2018, 4}, {0x201C, 4},
                             {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}};

// Holds weak pointers, so a font is freed with its last user and its expired entry is overwritten
// by the next Load. Being a local static, the map is built on first use.
std::map<std::string, std::weak_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<Font>, std::less<>> cache;
    return cache;
}

// Gives an empty vector when the file cannot be opened, which FromBytes turns into no font.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<unsigned char> FindFontBytes(std::string_view name) {
    // Resources are asked first, so a font shipped there wins over a system font of the same name.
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
        // Only the warning is remembered, not the failure: a later Load of the same name searches
        // again.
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

// The ladder of bakes, as multiples of the base size. The two small rungs are rendered at twice
// the width so their stems keep their weight when shrunk; the top rung, for titles and scores,
// holds only ASCII to keep the atlas small.
struct BakeRung {
    float scale;
    int oversample;
    bool latin1;
};
// At the default base of 40 pixels the rungs are 20, 40, 80 and 136 pixels tall. Keep them
// smallest first, since the sized Find climbs them in this order.
constexpr BakeRung kLadder[] = {{0.5f, 2, true}, {1.0f, 2, true}, {2.0f, 1, true}, {3.4f, 1, false}};
// Must index the rung of scale 1, whose glyphs Bake copies into glyphs_ as the base table.
constexpr std::size_t kBaseRung = 1;

bool Font::Bake(const std::vector<unsigned char>& ttf, float pixelHeight) {
    // stbtt_fontinfo points into the bytes it was initialised with, so the font needs its own
    // copy, left unchanged for as long as info_ is used.
    ttf_ = ttf;
    info_.resize(sizeof(stbtt_fontinfo));
    auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
    const int offset = stbtt_GetFontOffsetForIndex(ttf_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info, ttf_.data(), offset)) return false;
    // Scales so that ascent minus descent equals pixelHeight. With an ascent of 1800 units, a
    // descent of -600 and a gap of 120, 40 pixels give a scale of 1/60: ascent 30, descent -10,
    // line height 42.
    scale_ = stbtt_ScaleForPixelHeight(info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    pixelHeight_ = pixelHeight;
    ascent_ = ascent * scale_;
    descent_ = descent * scale_;
    lineHeight_ = (ascent - descent + gap) * scale_;
    // Smallest first; the first size that holds the glyphs of every rung is kept.
    for (const auto& [w, h] : {std::pair{1024, 1024}, {2048, 1024}, {2048, 2048}}) {
        if (!Pack(w, h)) continue;
        glyphs_ = ladder_[kBaseRung].glyphs;
        // In a font without '?' the fallback stays an empty glyph that draws nothing and does not
        // move the pen.
        if (auto q = glyphs_.find(U'?'); q != glyphs_.end()) fallback_ = q->second;
        return true;
    }
    return false;
}

// Draws the whole ladder into one coverage bitmap. When a glyph finds no room it returns false
// before atlas_ and ladder_ are touched, so Bake can call it again with a larger size.
bool Font::Pack(int width, int height) {
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
    stbtt_pack_context pack;
    // The 0 means rows without gaps; the 1 leaves a pixel between glyphs so that filtering does
    // not pick up a neighbour.
    if (!stbtt_PackBegin(&pack, coverage.data(), width, height, 0, 1, nullptr)) return false;
    stbtt_PackSetSkipMissingCodepoints(&pack, 1);
    std::vector<std::vector<Range>> rungRanges;
    std::vector<std::vector<stbtt_packedchar>> rungChars;
    bool fits = true;
    for (const BakeRung& rung : kLadder) {
        std::vector<Range> ranges = rung.latin1 ? std::vector<Range>(std::begin(kRanges), std::end(kRanges))
                                                : std::vector<Range>{kRanges[0]};
        int total = 0;
        for (const Range& r : ranges) total += r.count;
        // Starts zeroed. A character the font lacks is skipped and stays so, which is how the
        // table loop below recognises it.
        std::vector<stbtt_packedchar> packed(total);
        std::vector<stbtt_pack_range> packRanges;
        int at = 0;
        for (const Range& r : ranges) {
            stbtt_pack_range range{};
            range.font_size = pixelHeight_ * rung.scale;
            range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
            range.num_chars = r.count;
            // Each range writes into its own slice, so packed must not be resized before the
            // packing call.
            range.chardata_for_range = packed.data() + at;
            packRanges.push_back(range);
            at += r.count;
        }
        // Oversampling is state of the context, so it has to be set again before each rung is
        // packed.
        stbtt_PackSetOversampling(&pack, static_cast<unsigned>(rung.oversample), 1);
        // Its result also counts the characters the font lacks as failures, so whether the
        // atlas was big enough is judged from the glyphs the font has.
        stbtt_PackFontRanges(&pack, ttf_.data(), 0, packRanges.data(), static_cast<int>(packRanges.size()));
        at = 0;
        for (const Range& r : ranges)
            for (int i = 0; i < r.count; ++i, ++at) {
                const int glyph = stbtt_FindGlyphIndex(info, static_cast<int>(r.first) + i);
                // Glyph 0 means the font lacks the character, and an empty glyph such as the space
                // has nothing to draw. Only a drawable glyph left with zero width shows that the
                // atlas was full.
                if (glyph != 0 && !stbtt_IsGlyphEmpty(info, glyph) && packed[at].x1 == packed[at].x0) fits = false;
            }
        rungRanges.push_back(std::move(ranges));
        rungChars.push_back(std::move(packed));
    }
    stbtt_PackEnd(&pack);
    if (!fits) return false;

    // Atlas rows run from the bottom up; the coverage bitmap from the top down.
    atlas_ = std::make_shared<Texture2D>(width, height, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    // At a height of 1024 bitmap row 0 lands in texture row 1023. Only the alpha byte is written;
    // the colour stays white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4 + 3] = coverage[static_cast<std::size_t>(y) * width + x];
    atlas_->SetPixels(rgba);
    atlas_->SetWrap(TextureWrapMode::Clamp);
    atlas_->SetName("font:" + name_);
    const float invW = 1.0f / static_cast<float>(width), invH = 1.0f / static_cast<float>(height);
    ladder_.clear();
    for (std::size_t n = 0; n < rungChars.size(); ++n) {
        Rung rung;
        rung.pixelHeight = pixelHeight_ * kLadder[n].scale;
        // At scale 2 the factor is 0.5, so a glyph 30 pixels wide on that rung is stored as 15.
        const float k = 1.0f / kLadder[n].scale;  // rung pixels to base pixels
        int at = 0;
        for (const Range& r : rungRanges[n]) {
            for (int i = 0; i < r.count; ++i, ++at) {
                const stbtt_packedchar& p = rungChars[n][static_cast<std::size_t>(at)];
                // The advance is tested too, so that a space, which has no picture but moves the
                // pen, is kept.
                if (p.x1 == p.x0 && p.xadvance == 0.0f) continue;  // not in this font
                Glyph g;
                // stb measures y downwards from the baseline, so the signs flip and top and bottom
                // swap: offsets of -28 and 0 become a quad from 0 to 28.
                g.min = glm::vec2(p.xoff, -p.yoff2) * k;
                g.max = glm::vec2(p.xoff2, -p.yoff) * k;
                // Flipped to match the turned rows: a bitmap bottom edge at 128 of 1024 gives v =
                // 0.875.
                g.uvMin = {p.x0 * invW, 1.0f - p.y1 * invH};
                g.uvMax = {p.x1 * invW, 1.0f - p.y0 * invH};
                g.advance = p.xadvance * k;
                rung.glyphs[r.first + static_cast<char32_t>(i)] = g;
            }
        }
        ladder_.push_back(std::move(rung));
    }
    return true;
}

const Glyph& Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? fallback_ : it->second;
}

// With a base of 40, size 24 passes the 20 pixel rung (22 < 24) and takes the 40 one; size 100
// takes the 136 one. The reference points into the font and is good while the font lives.
const Glyph& Font::Find(char32_t c, float size) const {
    // The smallest rung that needs at most a tenth's magnification; the rungs below it stand in
    // for characters the top rung leaves out.
    std::size_t pick = 0;
    while (pick + 1 < ladder_.size() && ladder_[pick].pixelHeight * 1.1f < size) ++pick;
    // The test comes before the decrement, so n runs from pick down to 0 without wrapping.
    for (std::size_t n = pick + 1; n-- > 0;) {
        auto it = ladder_[n].glyphs.find(c);
        if (it != ladder_[n].glyphs.end()) return it->second;
    }
    return Find(c);
}

// In base pixels, the same unit as Glyph::advance, so the two can be added.
float Font::Kerning(char32_t left, char32_t right) const {
    const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
    return stbtt_GetCodepointKernAdvance(info, static_cast<int>(left), static_cast<int>(right)) * scale_;
}

}  // namespace engine
