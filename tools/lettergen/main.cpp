// Writes the daily word's letter pictures, Letters/a.png to Letters/z.png, into the folder
// given on the command line: a violet capital on white, drawn from a 5 by 7 grid.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "Glyphs.h"

namespace {

constexpr int kSize = 64;
// Each grid cell becomes a square of this many pixels; the glyph sits in the middle.
constexpr int kCell = 7;
constexpr unsigned char kInk[3] = {0x4a, 0x1f, 0x8f};
constexpr unsigned char kPaper[3] = {0xff, 0xff, 0xff};

std::vector<unsigned char> Draw(const lettergen::Glyph& glyph) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(kSize * kSize * 3));
    const int left = (kSize - lettergen::kGlyphWidth * kCell) / 2;
    const int top = (kSize - lettergen::kGlyphHeight * kCell) / 2;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int gx = x - left >= 0 ? (x - left) / kCell : -1;
            const int gy = y - top >= 0 ? (y - top) / kCell : -1;
            bool ink = false;
            if (gx >= 0 && gx < lettergen::kGlyphWidth && gy >= 0 && gy < lettergen::kGlyphHeight) {
                ink = (glyph[static_cast<std::size_t>(gy)] >> (lettergen::kGlyphWidth - 1 - gx)) & 1;
            }
            const unsigned char* colour = ink ? kInk : kPaper;
            unsigned char* px = &rgb[static_cast<std::size_t>((y * kSize + x) * 3)];
            px[0] = colour[0];
            px[1] = colour[1];
            px[2] = colour[2];
        }
    }
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vellora_lettergen <output folder>\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Letters";
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 26; ++i) {
        const std::vector<unsigned char> rgb = Draw(lettergen::kGlyphs[static_cast<std::size_t>(i)]);
        const std::string file = (dir / (std::string(1, static_cast<char>('a' + i)) + ".png")).string();
        if (!stbi_write_png(file.c_str(), kSize, kSize, 3, rgb.data(), kSize * 3)) {
            std::fprintf(stderr, "vellora_lettergen: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
