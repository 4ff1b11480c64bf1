/*
 * Turns text into a shape by measuring distances to the outlines of a TrueType font.
 * TypeFace::Open loads the font, and Text flattens each glyph into line segments, lays them along
 * a pen, then flips, scales and centres them. It samples signed distances on a pixel grid once, so
 * that later lookups are a cheap interpolation instead of a walk over all segments. The returned
 * shape shares ownership of that grid and does not need the TypeFace any more.
 */
#include "Lettering.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

namespace uiart {

namespace {

// The direction from `a` to `b` matters, because Winding counts upward and downward crossings with
// opposite signs.
struct Segment {
    vec2 a, b;
};

// One glyph's segments and their bounds. The bounds start inverted so the first point sets them,
// and Text fills them only after scaling.
struct Outline {
    std::vector<Segment> segments;
    vec2 lo{1e30f}, hi{-1e30f};
};

// Flattens one glyph's contours, moved right by `pen` font units, into line segments.
void AddGlyph(const stbtt_fontinfo& info, int codepoint, float pen, Outline& out) {
    stbtt_vertex* v = nullptr;
    const int n = stbtt_GetCodepointShape(&info, codepoint, &v);
    vec2 at(0.0f);
    auto add = [&](vec2 to) {
        out.segments.push_back({at + vec2(pen, 0.0f), to + vec2(pen, 0.0f)});
        at = to;
    };
    for (int i = 0; i < n; ++i) {
        const vec2 to(v[i].x, v[i].y);
        switch (v[i].type) {
            case STBTT_vmove: at = to; break;
            case STBTT_vline: add(to); break;
            case STBTT_vcurve: {
                const vec2 from = at, c(v[i].cx, v[i].cy);
                // Ten steps along the quadratic curve. The last has t = 1 and lands exactly on
                // `to`, so the next segment joins without a gap.
                for (int k = 1; k <= 10; ++k) {
                    const float t = static_cast<float>(k) / 10.0f;
                    add((1 - t) * (1 - t) * from + 2 * (1 - t) * t * c + t * t * to);
                }
                break;
            }
            case STBTT_vcubic: {
                const vec2 from = at, c1(v[i].cx, v[i].cy), c2(v[i].cx1, v[i].cy1);
                for (int k = 1; k <= 12; ++k) {
                    const float t = static_cast<float>(k) / 12.0f, u = 1 - t;
                    add(u * u * u * from + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * to);
                }
                break;
            }
            default: break;
        }
    }
    // The vertex array was allocated by stb_truetype and has to be released through it.
    stbtt_FreeShape(&info, v);
}

float SegmentDistance(vec2 p, const Segment& s) {
    const vec2 pa = p - s.a, ba = s.b - s.a;
    const float len2 = glm::dot(ba, ba);
    // A segment of no length is treated as a point, which avoids dividing by zero.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

// Non-zero winding, as TrueType fills its outlines.
int Winding(vec2 p, const std::vector<Segment>& segments) {
    int w = 0;
    for (const Segment& s : segments) {
        // One end counts as at or below p.y and the other as strictly above, so a corner shared by
        // two edges is counted once. At p.y = 10, an edge from 0 to 10 is ignored and the next,
        // from 10 to 20, is counted.
        if (s.a.y <= p.y) {
            if (s.b.y > p.y && (s.b.x - s.a.x) * (p.y - s.a.y) - (p.x - s.a.x) * (s.b.y - s.a.y) > 0) ++w;
        } else if (s.b.y <= p.y && (s.b.x - s.a.x) * (p.y - s.a.y) - (p.x - s.a.x) * (s.b.y - s.a.y) < 0) {
            --w;
        }
    }
    return w;
}

// Distances sampled on a pixel grid over the ink plus `reach`, read back bilinearly.
struct DistanceGrid {
    vec2 origin;
    int w = 0, h = 0;
    float reach = 0.0f;
    vec2 inkLo, inkHi;
    std::vector<float> d;

    float At(vec2 p) const {
        const vec2 g = p - origin;
        if (g.x < 0 || g.y < 0 || g.x > static_cast<float>(w - 1) || g.y > static_cast<float>(h - 1)) {
            // Outside the grid the ink is at least this far: the distance to its bounding box.
            const vec2 q = glm::max(glm::max(inkLo - p, p - inkHi), vec2(0.0f));
            return std::max(glm::length(q), reach);
        }
        // Stopping at w - 2 keeps the right-hand neighbour inside the grid. With w = 50 and g.x =
        // 49, x0 is 48 and fx is 1, which reads the last column.
        const int x0 = std::min(static_cast<int>(g.x), w - 2), y0 = std::min(static_cast<int>(g.y), h - 2);
        const float fx = g.x - static_cast<float>(x0), fy = g.y - static_cast<float>(y0);
        auto cell = [&](int x, int y) { return d[static_cast<std::size_t>(y) * w + x]; };
        return glm::mix(glm::mix(cell(x0, y0), cell(x0 + 1, y0), fx), glm::mix(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), fx), fy);
    }
};

}  // namespace

// stb_truetype keeps a pointer to the font data and does not copy it, so `bytes` must live as long
// as `info` and must not be resized after stbtt_InitFont.
struct TypeFace::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

TypeFace::TypeFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because the unique_ptr needs the full type to delete it.
TypeFace::~TypeFace() = default;

std::shared_ptr<TypeFace> TypeFace::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(impl->bytes.data(), 0);
    if (impl->bytes.empty() || offset < 0 || !stbtt_InitFont(&impl->info, impl->bytes.data(), offset)) return nullptr;
    return std::make_shared<TypeFace>(std::move(impl));
}

Shape TypeFace::Text(const std::string& text, vec2 centre, float capHeight, float maxWidth, float spacing,
                     float reach) const {
    const stbtt_fontinfo& info = impl_->info;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1);
    // Sizes the text by the top of the letter H: 1400 font units at a capHeight of 28 give a scale
    // of 0.02.
    float scale = capHeight / static_cast<float>(std::max(1, y1));

    // Glyphs in font units, one outline each so overlapping letters still fill.
    std::vector<Outline> glyphs;
    float pen = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each byte is taken as one codepoint, so characters run from 0 to 255.
        const int c = static_cast<unsigned char>(text[i]);
        Outline o;
        AddGlyph(info, c, pen, o);
        // A space has no segments and stores no outline, yet still moves the pen below.
        if (!o.segments.empty()) glyphs.push_back(std::move(o));
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        // `spacing` is in pixels and the pen in font units: at a scale of 0.02, one pixel is 50
        // units.
        pen += static_cast<float>(advance) + spacing / scale;
        if (i + 1 < text.size()) pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&info, c, static_cast<unsigned char>(text[i + 1])));
    }
    vec2 lo(1e30f), hi(-1e30f);
    for (Outline& o : glyphs)
        for (Segment& s : o.segments) {
            // Font y grows upward and canvas y downward. The flip reverses every winding sign,
            // which does not matter to a test for non-zero.
            s.a.y = -s.a.y;
            s.b.y = -s.b.y;
            lo = glm::min(lo, glm::min(s.a, s.b));
            hi = glm::max(hi, glm::max(s.a, s.b));
        }
    // With no ink, `lo` and `hi` still hold their starting values, so this must return before they
    // are used.
    if (glyphs.empty()) return [](vec2) { return 1e30f; };
    // Text that is too wide shrinks as a whole, so its capitals end up lower than `capHeight` and
    // its spacing tighter.
    if ((hi.x - lo.x) * scale > maxWidth) scale = maxWidth / (hi.x - lo.x);
    // Centres the box of the ink itself, not the pen advances, so descenders shift the text
    // upward.
    const vec2 shift = centre - (lo + hi) * 0.5f * scale;
    for (Outline& o : glyphs)
        for (Segment& s : o.segments) {
            s.a = s.a * scale + shift;
            s.b = s.b * scale + shift;
            o.lo = glm::min(o.lo, glm::min(s.a, s.b));
            o.hi = glm::max(o.hi, glm::max(s.a, s.b));
        }

    auto grid = std::make_shared<DistanceGrid>();
    grid->reach = reach;
    grid->inkLo = lo * scale + shift;
    grid->inkHi = hi * scale + shift;
    grid->origin = glm::floor(grid->inkLo - vec2(reach));
    // The extra cells leave room for the right and lower neighbours that At interpolates with.
    grid->w = static_cast<int>(std::ceil(grid->inkHi.x + reach - grid->origin.x)) + 2;
    grid->h = static_cast<int>(std::ceil(grid->inkHi.y + reach - grid->origin.y)) + 2;
    grid->d.assign(static_cast<std::size_t>(grid->w) * grid->h, reach);
    for (int y = 0; y < grid->h; ++y)
        for (int x = 0; x < grid->w; ++x) {
            const vec2 p = grid->origin + vec2(static_cast<float>(x), static_cast<float>(y));
            // Starting from `reach` limits stored distances to the range from -reach to reach.
            float best = reach;
            bool inside = false;
            for (const Outline& o : glyphs) {
                // A glyph whose box is further away than `reach` can neither lower `best` nor
                // contain the point.
                if (p.x < o.lo.x - reach || p.x > o.hi.x + reach || p.y < o.lo.y - reach || p.y > o.hi.y + reach) continue;
                for (const Segment& s : o.segments) best = std::min(best, SegmentDistance(p, s));
                if (!inside && Winding(p, o.segments) != 0) inside = true;
            }
            grid->d[static_cast<std::size_t>(y) * grid->w + x] = inside ? -best : best;
        }
    return [grid](vec2 p) { return grid->At(p); };
}

}  // namespace uiart
