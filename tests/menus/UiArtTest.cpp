// The generated UI atlas and the shipped fonts, as the screens use them: every sprite a screen
// asks for by name is there, at a size that suits a 640 x 960 layout, inside its page and on
// its own pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIAtlas.h"
#include "support/EngineFixture.h"

namespace {

// One sprite name with the inclusive limits for its size. A sprite added to the table is checked
// by the first test below without further code.
struct Wanted {
    const char* name;
    int minSide, maxSide;  // bounds on the sprite's longer side, in pixels
};

// The names the screens look sprites up by, with the size each should come in.
const Wanted kWanted[] = {
    {"button_large", 200, 320},        {"button_small", 120, 220},       {"button_round", 80, 160},
    {"button_close", 64, 128},         {"button_back", 64, 128},         {"button_pause", 64, 128},
    {"button_yes", 160, 300},          {"button_no", 160, 300},          {"button_ok", 160, 300},
    {"button_play_advert", 160, 300},  {"button_settings", 64, 128},     {"button_play", 96, 160},
    {"panel", 96, 256},                {"panel_inner", 64, 256},         {"message_box", 200, 420},
    {"panel_header", 120, 300},        {"ribbon", 200, 420},             {"tab_on", 100, 240},
    {"tab_off", 100, 240},             {"toggle_box", 48, 96},           {"toggle_box_on", 48, 96},
    {"toggle_check", 48, 96},          {"switch_off", 64, 160},          {"switch_on", 64, 160},
    {"switch_knob", 32, 96},           {"arrow_up", 48, 128},            {"arrow_down", 48, 128},
    {"arrow_left", 48, 128},           {"arrow_right", 48, 128},         {"icon_coin", 64, 128},
    {"icon_gem", 64, 128},             {"icon_rating", 64, 128},         {"icon_mascot", 64, 128},
    {"icon_mystery_box", 64, 128},     {"icon_card", 64, 128},           {"icon_coin_stack", 64, 128},
    {"icon_coin_pile", 64, 128},       {"icon_coin_sack", 64, 128},      {"icon_gem_pile", 64, 128},
    {"icon_video", 48, 128},           {"powerup_coin_multiplier", 64, 128},
    {"powerup_magnet", 64, 128},       {"powerup_score_multiplier", 64, 128},
    {"powerup_double_jump", 64, 128},  {"powerup_mystery_box", 64, 128}, {"powerup_helmet", 64, 128},
    {"powerup_jetpack", 64, 128},      {"powerup_hoverboard", 64, 128},  {"powerup_letter", 64, 128},
    {"powerup_present", 64, 128},      {"powerup_death_rocket", 64, 128},
    {"powerup_super_boost", 64, 128},  {"powerup_glider", 64, 128},      {"powerup_slot", 64, 128},
    {"star_empty", 40, 96},            {"star_filled", 40, 96},          {"star_small_empty", 24, 48},
    {"star_small_filled", 24, 48},     {"badge_more_coming_soon", 64, 128},
    {"hud_score_bar_left", 24, 96},    {"hud_score_bar_center", 8, 96},  {"hud_score_bar_right", 24, 96},
    {"bar_xp_back", 100, 300},         {"bar_xp_fill", 100, 300},        {"bar_xp_cap_left", 8, 64},
    {"bar_xp_cap_right", 8, 64},       {"bar_glider_back", 100, 300},    {"bar_glider_fill", 100, 300},
    {"bar_glider_marker", 32, 96},     {"bar_loading_back", 100, 300},   {"bar_loading_fill", 100, 300},
    {"bar_loading_cap_left", 8, 64},   {"bar_loading_cap_right", 8, 64}, {"notification", 120, 300},
    {"clock_face", 128, 256},          {"clock_fill", 96, 256},          {"clock_hand", 96, 256},
    {"paint_splat", 300, 700},         {"shadow_backdrop", 4, 128},      {"starburst", 256, 512},
    {"tutorial_swipe_left", 120, 256}, {"tutorial_swipe_right", 120, 256},
    {"tutorial_swipe_up", 120, 256},   {"tutorial_swipe_down", 120, 256},
    {"tutorial_tap", 120, 256},        {"tutorial_double_tap", 120, 256}, {"tutorial_hand", 96, 256},
    {"logo", 500, 1024},               {"card_back", 160, 320},          {"card_front", 160, 320},
    {"card_glow", 64, 400},            {"moregames_tile", 96, 256},      {"moregames_tile_placeholder", 96, 256},
    {"white_pixel", 1, 16},            {"white_cover", 1, 64},           {"white_circle", 16, 128},
    {"white_rounded", 16, 128},        {"letter_empty", 64, 128},        {"icon_settings", 48, 128},
    {"icon_missions", 48, 128},        {"icon_characters", 48, 128},     {"icon_shop", 48, 128},
    {"icon_more_games", 48, 128},      {"icon_whats_new", 48, 128},      {"icon_home", 48, 128},
};

// One sprite as the atlas file describes it: its rectangle in page pixels and, for a nine-slice
// sprite, its borders.
struct Entry {
    int x = 0, y = 0, w = 0, h = 0;
    bool sliced = false;
    // Left, bottom, right, top, in pixels; empty for a plain sprite.
    std::vector<int> border;
};

// Reads the atlas description and decodes its page anew for each test, so tests can compare the
// listed rectangles with the real pixels.
class UiArtTest : public testsupport::EngineTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body but still run TearDown(), which
    // therefore has to cope with a page that was never loaded.
    void SetUp() override {
        EngineTest::SetUp();
        const auto json = engine::Resources::LoadJson("UI/Atlas.json");
        ASSERT_TRUE(json) << "the build draws UI/Atlas into the generated resources";
        ASSERT_TRUE((*json)["texture"].is_string());
        texturePath = (*json)["texture"].get<std::string>();
        for (const auto& [name, v] : (*json)["sprites"].items()) {
            // The file writes a plain sprite as a bare array of x, y, width and height, and a
            // nine-slice sprite as an object with "rect" and "border". Being an object is thus
            // what marks an entry as sliced; a missing key or number makes at() throw and fails
            // the test.
            const nlohmann::json& rect = v.is_object() ? v.at("rect") : v;
            Entry e{rect.at(0).get<int>(), rect.at(1).get<int>(), rect.at(2).get<int>(), rect.at(3).get<int>(), v.is_object(), {}};
            if (e.sliced) e.border = v.at("border").get<std::vector<int>>();
            entries[name] = e;
        }
        // The description names the texture without its extension, which is why .png is supplied
        // here and why the same path can be handed to UIAtlas::Load().
        const auto png = engine::Resources::FindFile(texturePath, {".png"});
        ASSERT_TRUE(png);
        int channels = 0;
        // The final 4 forces RGBA output whatever the file holds, and MaxAlpha() relies on those
        // four bytes per pixel. The file's own channel count lands in channels and is not needed.
        pixels = stbi_load(png->string().c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr);
    }
    void TearDown() override {
        // Also fine when loading failed, since stb_image passes the null pointer on to free().
        stbi_image_free(pixels);
        EngineTest::TearDown();
    }
    // Returns the strongest alpha in the rectangle, from 0 to 1. Rows follow one another without
    // gaps: in a page 1024 wide, pixel (3, 2) has its alpha at (2 * 1024 + 3) * 4 + 3 = 8207. The
    // rectangle must lie inside the page, as nothing is clamped here; an empty one gives 0.
    float MaxAlpha(const Entry& e) const {
        int best = 0;
        for (int y = e.y; y < e.y + e.h; ++y)
            for (int x = e.x; x < e.x + e.w; ++x) best = std::max<int>(best, pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]);
        return static_cast<float>(best) / 255.0f;
    }

    std::string texturePath;
    std::map<std::string, Entry> entries;
    // Owned by the fixture: allocated by stb_image in SetUp() and released in TearDown().
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
};

TEST_F(UiArtTest, EverySpriteTheScreensAskForIsThereAtItsSize) {
    for (const Wanted& w : kWanted) {
        SCOPED_TRACE(w.name);
        auto it = entries.find(w.name);
        // Fatal, since the iterator is read next; a missing name therefore ends the test, while a
        // wrong size only records a failure and the loop goes on.
        ASSERT_NE(it, entries.end());
        // Only the longer side counts. A 240 x 108 rectangle for button_large gives 240, within
        // 200 to 320.
        const int longer = std::max(it->second.w, it->second.h);
        EXPECT_GE(longer, w.minSide);
        EXPECT_LE(longer, w.maxSide);
        // One pixel with an alpha of at least 128 out of 255 is enough to pass.
        EXPECT_GT(MaxAlpha(it->second), 0.5f) << "drawn, not blank";
    }
}

TEST_F(UiArtTest, FamiliesComeWhole) {
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(entries.count(std::string("letter_") + c)) << c;
    for (int rank = 1; rank <= 10; ++rank) {
        char name[32];
        // The number is padded to two digits, so the names run from badge_rank_01 to
        // badge_rank_10.
        std::snprintf(name, sizeof name, "badge_rank_%02d", rank);
        EXPECT_TRUE(entries.count(name)) << name;
    }
    // The power-up slot's timer clip plays its frames in name order.
    const auto atlas = engine::UIAtlas::Load(texturePath);
    ASSERT_NE(atlas, nullptr);
    const auto frames = atlas->NamesStartingWith("powerup_timer_");
    // Also guards front() against an empty list. Text order matches playing order only because the
    // numbers are padded: an unpadded 10 would sort before 2.
    ASSERT_GE(frames.size(), 12u);
    EXPECT_EQ(frames.front(), "powerup_timer_00");
    for (const char* colour : {"green", "blue", "orange", "red", "purple"}) {
        EXPECT_TRUE(entries.count(std::string("button_large_") + colour)) << colour;
        EXPECT_TRUE(entries.count(std::string("button_small_") + colour)) << colour;
    }
}

TEST_F(UiArtTest, SpritesLieInsideAPowerOfTwoPageApartFromEachOther) {
    // A power of two has a single bit set, and subtracting one clears it: 1024 & 1023 is 0, but
    // 1000 & 999 is 992.
    EXPECT_EQ(width & (width - 1), 0);
    EXPECT_EQ(height & (height - 1), 0);
    EXPECT_FALSE(engine::Resources::FindFile("UI/Atlas2.json")) << "everything fits one page";
    // Several names may share one rectangle. Keeping each rectangle once stops such aliases from
    // being reported as overlapping themselves.
    std::set<std::tuple<int, int, int, int>> distinct;
    for (const auto& [name, e] : entries) distinct.insert({e.x, e.y, e.w, e.h});
    std::vector<std::tuple<int, int, int, int>> rects(distinct.begin(), distinct.end());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const auto [x, y, w, h] = rects[i];
        // The page edge needs the same two pixels of padding as a neighbour does, on all four
        // sides.
        ASSERT_GE(x, 2);
        ASSERT_GE(y, 2);
        ASSERT_LE(x + w + 2, width);
        ASSERT_LE(y + h + 2, height);
        // Starting at i + 1 compares each pair once and never a rectangle with itself.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            // Two pixels round each make a gap of four, and being clear along one axis is enough.
            // A rectangle at x = 2 with width 10 ends at 12, so one beside it may start at 16.
            const auto [x2, y2, w2, h2] = rects[j];
            // Two pixels of padding round each, so filtering never reads a neighbour.
            const bool apart = x + w + 4 <= x2 || x2 + w2 + 4 <= x || y + h + 4 <= y2 || y2 + h2 + 4 <= y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(UiArtTest, NineSliceBordersLeaveAMiddleToStretch) {
    int sliced = 0;
    for (const auto& [name, e] : entries) {
        if (!e.sliced) continue;
        SCOPED_TRACE(name);
        ++sliced;
        // Must hold before the indexed reads below.
        ASSERT_EQ(e.border.size(), 4u);
        for (int b : e.border) EXPECT_GE(b, 0);
        // Opposite borders may not cross: on a sprite 96 wide, borders of 40 and 40 leave 16
        // between them.
        EXPECT_LE(e.border[0] + e.border[2], e.w);  // left + right
        EXPECT_LE(e.border[1] + e.border[3], e.h);  // bottom + top
    }
    // at() throws if the name is missing, so these lines demand that the sprite exists as well as
    // that it is sliced.
    EXPECT_TRUE(entries.at("panel").sliced);
    EXPECT_TRUE(entries.at("button_large").sliced);
    EXPECT_TRUE(entries.at("message_box").sliced);
    EXPECT_GE(sliced, 20);
}

// Compares this fixture's own reading of the file with what the engine's atlas loader made of it,
// so the two must agree on each plain sprite's width and height.
TEST_F(UiArtTest, TheEngineFindsEachPlainSpriteWhereTheFileSays) {
    const auto atlas = engine::UIAtlas::Load(texturePath);
    ASSERT_NE(atlas, nullptr);
    for (const auto& [name, e] : entries) {
        if (e.sliced) continue;
        SCOPED_TRACE(name);
        const engine::AtlasSprite* s = atlas->Find(name);
        ASSERT_NE(s, nullptr);
        // Pixel sizes this small convert to float exactly, so plain equality is enough.
        EXPECT_EQ(s->pixels.width, static_cast<float>(e.w));
        EXPECT_EQ(s->pixels.height, static_cast<float>(e.h));
    }
}

// Runs without the fixture, so it has to set the resource roots itself before loading anything.
TEST(GameFontsTest, BothFontsLoadWithTheTextTheGameShows) {
    engine::Resources::UseDefaultRoots();
    for (const char* name : {"Display-Bold", "Text-Regular"}) {
        SCOPED_TRACE(name);
        const auto font = engine::Font::Load(name);
        ASSERT_NE(font, nullptr) << "the build copies fonts/" << name << ".ttf into the generated resources";
        // The U prefix makes each element a whole code point, so € and the accented letters are
        // tested as single characters. The cast prints a missing one as its number.
        for (char32_t c : std::u32string(U"AZaz09,.!?/x€éü")) EXPECT_TRUE(font->Has(c)) << static_cast<unsigned>(c);
        EXPECT_TRUE(engine::Resources::FindFile(std::string("fonts/") + name + ".copyright.txt")) << "the licence ships with it";
    }
}

}  // namespace
