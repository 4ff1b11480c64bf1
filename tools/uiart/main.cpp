// Draws the game's UI art and writes it as the atlas "UI/Atlas" (UI/Atlas.png, UI/Atlas.json)
// into the folder given on the command line, with two scenes to look at it in the game
// (scenes/uiart_preview.json, scenes/uiart_samples.json); the lettering uses the display font
// given second.
//
// Sprite names, by family (sizes in pixels of the 640 x 960 layout; * marks 9-slice skins that
// carry a "border"):
//   buttons   button_large_{green,blue,orange,red,purple}* (300x112), button_large (green),
//             button_small_{green,blue,orange,red,purple}* (190x84), button_small (green),
//             button_round_{green,blue,orange,red,purple} (116x120), button_round (blue),
//             button_close, button_back, button_pause, button_settings, button_yes, button_no,
//             button_ok, button_play_advert, button_pressed_overlay*
//   panels    panel*, panel_inner*, panel_header*, message_box*, ribbon*, tab_on*, tab_off*,
//             toggle_box, toggle_box_on, toggle_check, switch_off, switch_on, switch_knob,
//             arrow_{up,down,left,right}, divider*, row*, row_highlight*
//   currency  icon_coin, icon_coin_small, icon_coin_stack, icon_coin_pile, icon_coin_chest,
//             icon_gem, icon_gem_small, icon_gem_pile, icon_rating, icon_mascot,
//             icon_mystery_box, icon_card, icon_video, icon_plus
//   power-ups powerup_coin_multiplier, powerup_magnet, powerup_score_multiplier,
//             powerup_double_jump, powerup_mystery_box, powerup_helmet, powerup_jetpack,
//             powerup_hoverboard, powerup_letter, powerup_present, powerup_death_rocket,
//             powerup_super_boost, powerup_glider (128x128 each), powerup_slot,
//             powerup_timer_00 .. powerup_timer_23 (the slot's running-out ring)
//   HUD       hud_score_bar_left, hud_score_bar_center, hud_score_bar_right, hud_score_bar*,
//             bar_{xp,glider,loading}_{back,fill}*, bar_{xp,glider,loading}_cap_left,
//             bar_..._cap_right, bar_glider_marker, clock_face, clock_fill, clock_hand,
//             notification*, count_circle
//   tutorial  tutorial_swipe_{left,right,up,down}, tutorial_tap, tutorial_double_tap,
//             tutorial_hand, tutorial_arrow
//   missions  star_empty, star_filled, star_small_empty, star_small_filled,
//             badge_rank_01 .. badge_rank_10, badge_more_coming_soon, check_mark, cross_mark
//   menus     logo (the game's name), paint_splat, shadow_backdrop*, starburst, glow,
//             icon_{settings,missions,friends,characters,shop,more_games,whats_new,robot,home,
//             play,sound_on,sound_off,music_on,music_off,info,lock,trophy}
//   cards     card_back, card_front, card_glow, moregames_tile*, moregames_tile_placeholder
//   letters   letter_a .. letter_z (96x96), letter_empty
//   shapes    white_pixel, white_circle, white_rounded*, white_rounded_small*, white_ring,
//             white_cover*, white_soft_circle
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "AtlasWriter.h"
#include "Book.h"
#include "PreviewScene.h"

namespace {

std::vector<uiart::DrawnSprite> DrawAll(const uiart::Book& book) {
    const auto& arts = book.Sprites();
    std::vector<uiart::DrawnSprite> drawn(arts.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < arts.size(); i = next++) {
            drawn[i].art = &arts[i];
            drawn[i].picture = uiart::Canvas(arts[i].width, arts[i].height);
            arts[i].draw(drawn[i].picture);
        }
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return drawn;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vellora_uiart <output folder> <display font>\n");
        return 2;
    }
    auto display = uiart::TypeFace::Open(argv[2]);
    if (!display) {
        std::fprintf(stderr, "vellora_uiart: cannot read the font %s\n", argv[2]);
        return 1;
    }
    uiart::Book book(display);
    for (auto add : {uiart::AddControls, uiart::AddPanels, uiart::AddCurrency, uiart::AddPowerups, uiart::AddHud,
                     uiart::AddTutorial, uiart::AddMissions, uiart::AddMenuArt, uiart::AddCards, uiart::AddLetters,
                     uiart::AddShapes})
        add(book);
    const auto drawn = DrawAll(book);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "UI";
    uiart::AtlasLayout layout;
    if (!uiart::WriteAtlas(drawn, book.Aliases(), folder, "UI/", "Atlas", layout)) {
        std::fprintf(stderr, "vellora_uiart: cannot write the atlas into %s\n", folder.string().c_str());
        return 1;
    }
    if (!uiart::WritePreviewScenes(book, layout, std::filesystem::path(argv[1]) / "scenes", "UI/Atlas")) {
        std::fprintf(stderr, "vellora_uiart: cannot write the preview scenes\n");
        return 1;
    }
    return 0;
}
