#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture2D;

// One character's quad at a font's baked size: corners relative to the pen on the baseline
// (y up), its place in the atlas and how far the pen moves on.
struct Glyph {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    float advance = 0.0f;
};

// A TrueType or OpenType font baked once into an atlas texture (white, coverage in alpha) for
// Latin text, at a ladder of sizes so text stays crisp from small captions to big titles: each
// size of text draws from the bake nearest above it, never magnified much nor shrunk more than
// twice. Fonts are found by name under resources "fonts/" or among the system's DejaVu fonts.
class Font {
public:
    static constexpr const char* kDefaultName = "DejaVuSans";

    // The font by name, shared while anything holds it; none (logged once) when it is nowhere.
    static std::shared_ptr<Font> Load(std::string_view name = kDefaultName);
    // A font from the bytes of a .ttf file; none when they are not a font.
    static std::shared_ptr<Font> FromBytes(const std::vector<unsigned char>& ttf, std::string name,
                                           float pixelHeight = kBakedPixelHeight);

    const std::string& Name() const { return name_; }
    // The baked size: ascent minus descent, in atlas pixels.
    float PixelHeight() const { return pixelHeight_; }
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative: below the baseline
    float LineHeight() const { return lineHeight_; }
    // The glyph for a character; characters the atlas lacks map to '?'.
    const Glyph& Find(char32_t c) const;
    // The same glyph drawn from the bake that suits text `size` pixels tall. Its corners and
    // advance stay in the baked size's pixels, so text lays out alike at every size.
    const Glyph& Find(char32_t c, float size) const;
    bool Has(char32_t c) const { return glyphs_.count(c) != 0; }
    float Kerning(char32_t left, char32_t right) const;
    const std::shared_ptr<Texture2D>& Atlas() const { return atlas_; }

    static constexpr float kBakedPixelHeight = 40.0f;

private:
    // One rung of the ladder: the glyphs rendered at `pixelHeight`, their quads given in the
    // base size's pixels.
    struct Rung {
        float pixelHeight = 0.0f;
        std::map<char32_t, Glyph> glyphs;
    };

    bool Bake(const std::vector<unsigned char>& ttf, float pixelHeight);
    bool Pack(int width, int height);

    std::string name_;
    std::vector<unsigned char> ttf_;
    std::vector<unsigned char> info_;  // stbtt_fontinfo, kept for kerning
    float scale_ = 1.0f;
    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::map<char32_t, Glyph> glyphs_;  // the base size's rung
    std::vector<Rung> ladder_;          // every rung, smallest first
    Glyph fallback_;
    std::shared_ptr<Texture2D> atlas_;
};

}  // namespace engine
