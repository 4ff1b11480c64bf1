/*
 * Packs sprites into pages and writes each page as a PNG and a JSON file, noting every position in
 * the layout. WriteAtlas keeps a list of pointers to the sprites still to be placed, and PackPage
 * takes from it what fits, copies the pixels and leaves the remainder for the next round.
 * WritePage then saves the page before its positions are recorded. The pointers lead into the
 * caller's vector, which must not change during the call. A round that places nothing ends the
 * work with a failure.
 */
#include "AtlasWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

namespace uiart {

namespace {

// Page width and starting height. PackPage only halves the height, so it stays a power of two
// because this value is one.
constexpr int kPage = 2048;
// Each sprite's edge pixels are repeated this far out, so filtering at its border never reads
// a neighbour.
constexpr int kPad = 2;

// Points at a sprite in the caller's vector and does not own it.
struct Placed {
    const DrawnSprite* sprite;
    int x, y;  // of the sprite itself, inside its padding
};

// `rgba` holds four bytes a pixel, row by row, and is sized only once the final height is known.
struct Page {
    int width = kPage, height = kPage;
    std::vector<unsigned char> rgba;
    std::vector<Placed> placed;
};

// Repeats the sprite's outermost pixels into its padding.
void Blit(Page& page, const Placed& p) {
    const Canvas& c = p.sprite->picture;
    const std::vector<unsigned char> bytes = c.Bytes();
    // Clamping maps each padding pixel to the nearest sprite pixel. For a sprite 10 wide, x runs
    // from -2 to 11: -2 and -1 read column 0, while 10 and 11 read column 9. The writes stay on
    // the page because PackPage places the sprite kPad inside its packed rectangle.
    for (int y = -kPad; y < c.Height() + kPad; ++y)
        for (int x = -kPad; x < c.Width() + kPad; ++x) {
            const int sx = std::clamp(x, 0, c.Width() - 1), sy = std::clamp(y, 0, c.Height() - 1);
            const unsigned char* src = &bytes[(static_cast<std::size_t>(sy) * c.Width() + sx) * 4];
            unsigned char* dst = &page.rgba[(static_cast<std::size_t>(p.y + y) * page.width + p.x + x) * 4];
            std::copy(src, src + 4, dst);
        }
}

// Clear pixels take the colour of their coloured neighbours: filtering blends a sprite's edge
// with them, and black there would show as a dark fringe.
void BleedColour(Page& page) {
    const int w = page.width, h = page.height;
    std::vector<unsigned char> known(static_cast<std::size_t>(w) * h);
    // Any alpha above zero counts as coloured, so faint edge pixels also pass their colour on.
    for (std::size_t i = 0; i < known.size(); ++i) known[i] = page.rgba[i * 4 + 3] > 0;
    // Each pass carries colour one pixel further, diagonals included, so it reaches four pixels
    // out.
    for (int pass = 0; pass < 4; ++pass) {
        // Pixels coloured in this pass are marked in `next` only. Marking them in `known` would
        // let colour run along the scan direction within a single pass.
        std::vector<unsigned char> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += page.rgba[j * 4 + c];
                        ++n;
                    }
                if (n == 0) continue;
                // Only the colour channels change; alpha stays 0 and the pixel remains clear. Two
                // neighbours with red 200 and 101 give 150.
                for (int c = 0; c < 3; ++c) page.rgba[i * 4 + c] = static_cast<unsigned char>(sum[c] / n);
                next[i] = 1;
            }
        known.swap(next);
    }
}

// Places what fits on one page, trying each of the packer's heuristics and keeping the one
// that leaves the least out.
std::vector<stbrp_rect> Place(const std::vector<const DrawnSprite*>& rest) {
    std::vector<stbrp_rect> best;
    // One more than the worst result, so the first heuristic is accepted even if nothing fits. On
    // a tie the earlier one stays.
    std::size_t bestLeft = rest.size() + 1;
    for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
        // With a node for every column of the page, the packer has no need to round widths up.
        std::vector<stbrp_node> nodes(kPage);
        stbrp_context ctx;
        stbrp_init_target(&ctx, kPage, kPage, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_setup_heuristic(&ctx, heuristic);
        std::vector<stbrp_rect> rects(rest.size());
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // The id is the index into `rest`, by which PackPage finds the sprite again.
            rects[i].id = static_cast<int>(i);
            // Padding goes on both sides: a sprite 100 wide asks for 104.
            rects[i].w = rest[i]->picture.Width() + 2 * kPad;
            rects[i].h = rest[i]->picture.Height() + 2 * kPad;
        }
        stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
        std::size_t left = 0;
        for (const stbrp_rect& r : rects) left += r.was_packed ? 0 : 1;
        if (left < bestLeft) {
            bestLeft = left;
            best = rects;
        }
    }
    return best;
}

// Packs what fits on one page; the rest is left in `rest`.
Page PackPage(std::vector<const DrawnSprite*>& rest) {
    const std::vector<stbrp_rect> rects = Place(rest);
    Page page;
    std::vector<const DrawnSprite*> left;
    // Lowest packed edge, padding included, which decides how far the page can be halved. With 500
    // used, the height goes 2048, 1024, 512 and stops, since 256 would cut sprites off; it never
    // goes below 256.
    int used = 0;
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) {
            left.push_back(rest[static_cast<std::size_t>(r.id)]);
            continue;
        }
        page.placed.push_back({rest[static_cast<std::size_t>(r.id)], r.x + kPad, r.y + kPad});
        used = std::max(used, r.y + r.h);
    }
    while (page.height / 2 >= used && page.height > 256) page.height /= 2;
    // Allocated after the height is settled, as Blit indexes by the page's size. Zeroes make the
    // unused area clear.
    page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
    for (const Placed& p : page.placed) Blit(page, p);
    // Must follow every Blit, since it spreads the colours they copied.
    BleedColour(page);
    // The caller sees the shorter list; an unchanged size tells it that nothing fitted.
    rest.swap(left);
    return page;
}

// A plain sprite becomes a bare array of x, y, width and height; one with a border becomes an
// object holding `rect` and `border`, so a reader has to accept both.
nlohmann::ordered_json Entry(const Placed& p) {
    const nlohmann::json rect = {p.x, p.y, p.sprite->picture.Width(), p.sprite->picture.Height()};
    if (!p.sprite->art->border) return rect;
    const auto& b = *p.sprite->art->border;
    return nlohmann::ordered_json{{"rect", rect}, {"border", {b[0], b[1], b[2], b[3]}}};
}

bool WritePage(const Page& page, const std::vector<std::pair<std::string, std::string>>& aliases,
               const std::filesystem::path& folder, const std::string& resourcePath, const std::string& file) {
    const std::string png = (folder / (file + ".png")).string();
    if (!stbi_write_png(png.c_str(), page.width, page.height, 4, page.rgba.data(), page.width * 4)) return false;
    // The map sorts by name, so the order in the file does not depend on where sprites were
    // packed.
    std::map<std::string, nlohmann::ordered_json> sprites;
    for (const Placed& p : page.placed) sprites[p.sprite->art->name] = Entry(p);
    // An alias copies its target's entry when the target is on this page; otherwise it is passed
    // over here. Aliases go in as they are met, so one may name an earlier alias.
    for (const auto& [alias, of] : aliases)
        if (auto it = sprites.find(of); it != sprites.end()) sprites[alias] = it->second;
    // One sprite a line, so a change to the art shows as a readable diff of names and rectangles.
    std::ofstream out(folder / (file + ".json"));
    out << "{\n \"texture\": " << nlohmann::json(resourcePath).dump() << ",\n \"sprites\": {\n";
    std::size_t i = 0;
    for (const auto& [name, entry] : sprites)
        out << "  " << nlohmann::json(name).dump() << ": " << entry.dump() << (++i < sprites.size() ? ",\n" : "\n");
    out << " }\n}\n";
    return static_cast<bool>(out);
}

}  // namespace

// `layout` is added to and not cleared, so page n matches `pageSizes[n - 1]` only if the caller
// passes an empty one. Pages written before a failure stay on disk.
bool WriteAtlas(const std::vector<DrawnSprite>& sprites, const std::vector<std::pair<std::string, std::string>>& aliases,
                const std::filesystem::path& folder, const std::string& resourcePrefix, const std::string& stem,
                AtlasLayout& layout) {
    std::vector<const DrawnSprite*> rest;
    for (const DrawnSprite& s : sprites) rest.push_back(&s);
    std::filesystem::create_directories(folder);
    int pageCount = 0;
    for (int n = 1; !rest.empty(); ++n) {
        pageCount = n;
        const std::size_t before = rest.size();
        Page page = PackPage(rest);
        // Nothing fitted even on an empty page, and without this exit the loop would never end.
        // Padding counts, so the largest side that fits is 2044.
        if (rest.size() == before) {
            std::fprintf(stderr, "uiart: '%s' is larger than a page\n", rest.front()->art->name.c_str());
            return false;
        }
        const std::string file = n == 1 ? stem : stem + std::to_string(n);
        if (!WritePage(page, aliases, folder, resourcePrefix + file, file)) return false;
        layout.pageSizes.emplace_back(page.width, page.height);
        for (const Placed& p : page.placed)
            layout.spots[p.sprite->art->name] = {n, p.x, p.y, p.sprite->picture.Width(), p.sprite->picture.Height()};
        if (!rest.empty()) std::fprintf(stderr, "uiart: warning: the sprites do not fit one page\n");
    }
    // Pages left from an earlier, larger atlas would still be found by name.
    for (int n = 2;; ++n) {
        const std::filesystem::path stale = folder / (stem + std::to_string(n));
        // Page numbers are taken to be consecutive: the search stops at the first one without a
        // JSON file. Going from three pages to one removes numbers 2 and 3.
        if (!std::filesystem::exists(stale.string() + ".json")) break;
        if (n > pageCount) {
            std::filesystem::remove(stale.string() + ".json");
            std::filesystem::remove(stale.string() + ".png");
        }
    }
    return true;
}

}  // namespace uiart
