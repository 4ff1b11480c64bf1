/*
 * Builds two scenes as JSON and writes them to disk. For the first, the book's sprites are shelved
 * in rows on a screen that grows until they fit, then each is looked up in the atlas layout and
 * turned into a widget. The second is a fixed arrangement of text and stretched skins. Layout runs
 * from the top-left with y down, while widgets are placed from the screen centre with y up, so
 * positions are converted between the two.
 */
#include "PreviewScene.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace uiart {

namespace {

using Json = nlohmann::ordered_json;

// Json::array is spelt out because a brace list whose elements are all pairs starting with a
// string becomes an object, and components must remain a list even with one entry.
Json Camera(const glm::vec3& colour) {
    return {{"name", "Camera"},
            {"components", Json::array({{{"type", "Camera"}, {"clearFlags", "color"}, {"backgroundColor", {colour.r, colour.g, colour.b, 1}}}})}};
}

// `manualHeight` must be the height the children were laid out for, since their positions are
// offsets from the centre of a screen that tall.
Json Root(int manualHeight, Json children) {
    return {{"name", "UI Root"},
            {"layer", 5},
            {"position", {5000, 0, 0}},
            {"components", Json::array({{{"type", "UIRoot"}, {"manualHeight", manualHeight}}})},
            {"children", std::move(children)}};
}

Json Widget(const std::string& name, glm::vec2 at, Json component) {
    return {{"name", name}, {"layer", 5}, {"position", {at.x, at.y, 0}}, {"components", Json::array({std::move(component)})}};
}

// A sprite by its atlas name; 9-slice skins are drawn whole from the texture instead, so the
// preview shows each skin at its own size however the loader treats their borders.
Json SpriteAt(const SpriteArt& art, const AtlasLayout& layout, const std::string& atlasPath, glm::vec2 at) {
    // The layout must hold a spot for every sprite in the book, under the sprite's own name.
    const AtlasLayout::Spot& spot = layout.spots.at(art.name);
    // Pages count from 1 and the first has no suffix: "ui/atlas" is page 1 and "ui/atlas2" is page
    // 2.
    const std::string page = spot.page == 1 ? atlasPath : atlasPath + std::to_string(spot.page);
    Json sprite = {{"type", "UISprite"}, {"size", {art.width, art.height}}, {"depth", 2}};
    if (art.border) {
        const auto [pw, ph] = layout.pageSizes[static_cast<std::size_t>(spot.page - 1)];
        const float w = static_cast<float>(pw), h = static_cast<float>(ph);
        sprite["texture"] = page;
        // Fractions of the page, with y measured from the bottom while the spot's is from the top.
        // On a 1024 x 1024 page, a 512 x 256 spot at (256, 128) gives 0.25, 0.625, 0.5, 0.25.
        sprite["uvRect"] = {spot.x / w, 1.0f - (spot.y + spot.height) / h, spot.width / w, spot.height / h};
    } else {
        sprite["atlas"] = page;
        sprite["sprite"] = art.name;
    }
    return Widget(art.name, at, std::move(sprite));
}

// Holds pointers into the book's sprites, not copies, so the book must outlive it. `fits` reports
// on height alone.
struct Shelf {
    std::vector<std::pair<const SpriteArt*, glm::vec2>> placed;  // top-left corners
    bool fits = true;
};

// Rows of sprites, tallest first, within a width x height area.
Shelf LayOut(std::vector<const SpriteArt*> arts, float width, float height) {
    // A stable sort keeps sprites of equal height in book order, so the picture does not shuffle
    // between runs. Tallest first also wastes less space under short sprites.
    std::stable_sort(arts.begin(), arts.end(), [](const SpriteArt* a, const SpriteArt* b) { return a->height > b->height; });
    constexpr float kGap = 10.0f;
    Shelf shelf;
    float x = kGap, y = kGap, row = 0.0f;
    for (const SpriteArt* a : arts) {
        // The right margin equals the gap: at width 1920 a 300-pixel sprite starting at x = 1610
        // just fits, and one starting at 1611 wraps.
        if (x + static_cast<float>(a->width) > width - kGap) {
            x = kGap;
            y += row + kGap;
            row = 0.0f;
        }
        shelf.placed.emplace_back(a, glm::vec2(x, y));
        x += static_cast<float>(a->width) + kGap;
        row = std::max(row, static_cast<float>(a->height));
    }
    // The last row's height has not been added to `y` yet, so it is counted here. An empty list
    // needs just the two margins.
    shelf.fits = y + row + kGap <= height;
    return shelf;
}

Json PreviewScene(const Book& book, const AtlasLayout& layout, const std::string& atlasPath) {
    std::vector<const SpriteArt*> arts;
    // These addresses need the book's sprites to stay where they are until the scene is built.
    for (const SpriteArt& a : book.Sprites()) arts.push_back(&a);
    // The smallest UI height at which everything fits a 16:9 screen.
    int height = 1080;
    Shelf shelf;
    // Width grows along with height, so rows can break differently and the whole layout is redone
    // at each step of 20.
    for (;; height += 20) {
        shelf = LayOut(arts, static_cast<float>(height) * 16.0f / 9.0f, static_cast<float>(height));
        if (shelf.fits) break;
    }
    const glm::vec2 half(static_cast<float>(height) * 8.0f / 9.0f, static_cast<float>(height) * 0.5f);
    Json children = Json::array();
    for (const auto& [art, corner] : shelf.placed) {
        const glm::vec2 centre = corner + glm::vec2(art->width, art->height) * 0.5f;
        // From top-left and y down to centred and y up: at height 1080 a 100 x 60 sprite with its
        // corner at (10, 10) has its centre at (60, 40) and goes to (-900, 500).
        children.push_back(SpriteAt(*art, layout, atlasPath, {centre.x - half.x, half.y - centre.y}));
    }
    return {{"objects", Json::array({Camera({0.36f, 0.58f, 0.84f}), Root(height, std::move(children))})}};
}

// The left pivot makes `at` the text's left edge, so samples of different sizes line up in a
// column.
Json Text(const std::string& name, glm::vec2 at, const std::string& font, int size, const std::string& text) {
    return Widget(name, at, {{"type", "UIText"}, {"text", text}, {"font", font}, {"fontSize", size},
                             {"alignment", "left"}, {"pivot", "left"}, {"color", {1, 1, 1, 1}}, {"depth", 3}});
}

// Unlike SpriteAt, this names the atlas sprite even for a skin, so the loader's own border
// handling is what gets shown.
Json Stretched(const std::string& sprite, glm::vec2 at, glm::vec2 size, const std::string& atlasPath) {
    return Widget(sprite + " stretched", at,
                  {{"type", "UISprite"}, {"atlas", atlasPath}, {"sprite", sprite}, {"size", {size.x, size.y}}, {"depth", 2}});
}

Json SamplesScene(const std::string& atlasPath) {
    Json children = Json::array();
    const int sizes[] = {16, 20, 24, 32, 48, 72, 96, 120};
    float y = 520.0f;
    for (int s : sizes) {
        const float line = static_cast<float>(s) * 1.25f;
        // `y` moves half a line before and after placing, so `at` is the line's middle. Size 16
        // has a 20-pixel line centred at 510, and the next line starts at 492.
        y -= line * 0.5f;
        children.push_back(Text("Display " + std::to_string(s), {-930.0f, y}, "Display-Bold", s, "SCORE 1,234 YES"));
        children.push_back(Text("Text " + std::to_string(s), {-10.0f, y}, "Text-Regular", s, "Collect 2,500 coins"));
        y -= line * 0.5f + 8.0f;
    }
    // The text ends at y = -79 and the highest skin reaches -130, so the two blocks stay apart;
    // another text size would use up that gap. The bar's back and fill share a left edge at x = 40
    // (250 - 210 and 200 - 160), so the fill reads as a partly full bar.
    const struct {
        const char* sprite;
        glm::vec2 at, size;
    } skins[] = {
        {"panel", {-700.0f, -300.0f}, {440.0f, 300.0f}},         {"message_box", {-220.0f, -300.0f}, {460.0f, 340.0f}},
        {"button_large_green", {250.0f, -190.0f}, {420.0f, 120.0f}}, {"button_small_blue", {250.0f, -320.0f}, {260.0f, 90.0f}},
        {"ribbon", {700.0f, -190.0f}, {480.0f, 120.0f}},          {"tab_on", {620.0f, -320.0f}, {240.0f, 84.0f}},
        {"tab_off", {830.0f, -320.0f}, {160.0f, 84.0f}},          {"bar_xp_back", {250.0f, -430.0f}, {420.0f, 44.0f}},
        {"bar_xp_fill", {200.0f, -430.0f}, {320.0f, 44.0f}},      {"hud_score_bar", {700.0f, -430.0f}, {300.0f, 64.0f}},
        {"row", {-700.0f, -490.0f}, {440.0f, 80.0f}},             {"notification", {-220.0f, -490.0f}, {440.0f, 80.0f}},
    };
    for (const auto& s : skins) children.push_back(Stretched(s.sprite, s.at, s.size, atlasPath));
    return {{"objects", Json::array({Camera({0.3f, 0.52f, 0.8f}), Root(1080, std::move(children))})}};
}

// A stream that failed to open ignores the writes and stays failed, so a file that cannot be
// created gives false. An existing file is replaced.
bool Write(const std::filesystem::path& file, const Json& scene) {
    std::ofstream out(file);
    out << scene.dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool WritePreviewScenes(const Book& book, const AtlasLayout& layout, const std::filesystem::path& scenesFolder,
                        const std::string& atlasPath) {
    // Creates missing parent folders too and accepts an existing one; a failure here throws
    // instead of returning false.
    std::filesystem::create_directories(scenesFolder);
    // The second scene is not attempted when the first fails.
    return Write(scenesFolder / "uiart_preview.json", PreviewScene(book, layout, atlasPath)) &&
           Write(scenesFolder / "uiart_samples.json", SamplesScene(atlasPath));
}

}  // namespace uiart
