// Draws the game's UI art and writes it as the atlas "UI/Atlas" (UI/Atlas.png, UI/Atlas.json)
// into the folder given on the command line, with two scenes to look at it in the game
// (scenes/uiart_preview.json, scenes/uiart_samples.json); the lettering uses the display font
// given second.
//
// Sprite names, by family, with their sizes in pixels of the 640 x 960 layout; * marks the
// 9-slice skins, whose entry carries a "border" [left, bottom, right, top]:
//   buttons   button_large_{green,blue,orange,red,purple}* 300x120 (button_large = green),
//             button_small_{green,blue,orange,red,purple}* 190x90 (button_small = green),
//             button_round_{green,blue,orange,red,purple} 116x120 (button_round = blue),
//             button_close 96x100, button_back, button_pause, button_settings 104x108,
//             button_play 132x136, button_yes, button_no, button_ok, button_play_advert
//             240x108, button_pressed_overlay* (darkens any skin while pressed)
//   controls  toggle_box (= check_box), toggle_box_on, toggle_check 72x72, switch_off,
//             switch_on 128x72, switch_knob 64x64, arrow_{up,down,left,right} 80x84
//   panels    panel*, panel_purple* 160x160, panel_inner* 120x120, panel_header* 240x96,
//             message_box* 300x300 (its header band in the top border), ribbon* 360x120,
//             tab_on*, tab_off* 180x84, row*, row_highlight* 160x96, divider* 64x12
//   currency  icon_coin, icon_gem 128x128, icon_coin_small, icon_gem_small 48x48,
//             icon_coin_stack, icon_coin_pile, icon_coin_sack, icon_gem_pile (prize sizes),
//             icon_rating, icon_mascot, icon_mystery_box, icon_card 128x128,
//             icon_mascot_large 200x200, icon_video 96x96, icon_plus 64x64
//   power-ups powerup_{coin_multiplier,magnet,score_multiplier,double_jump,mystery_box,
//             helmet,jetpack,hoverboard,letter,present,death_rocket,super_boost,glider}
//             128x128, powerup_slot 108x108, powerup_timer_00 .. _19 108x108 (the slot's
//             ring running out, a frame per step)
//   HUD       hud_score_bar_left, hud_score_bar_right 40x64, hud_score_bar_center 16x64,
//             hud_score_bar* 120x64; bar_xp_*, bar_loading_* (200x44) and bar_glider_*
//             (44x200): _back*, _fill*, _fill_center and the fill's caps _cap_left/_cap_right
//             (glider: _cap_top/_cap_bottom); bar_glider_marker 72x72; clock_face 220x220,
//             clock_fill 152x152 (the disc the clock uncovers), clock_hand 40x200 (turns
//             about its centre); notification* 240x96; count_circle 160x160
//   tutorial  tutorial_swipe_{left,right} 220x120, tutorial_swipe_{up,down} 120x220,
//             tutorial_hand 150x180, tutorial_tap 180x220, tutorial_double_tap 200x220,
//             tutorial_arrow 96x96
//   missions  star_empty, star_filled 72x72, star_small_empty, star_small_filled 40x40,
//             badge_rank_01 .. badge_rank_10, badge_more_coming_soon 128x128,
//             check_mark, cross_mark 64x64
//   menus     logo 800x320, paint_splat 560x380, starburst 320x320, glow 128x128,
//             shadow_backdrop* 64x64, and white pictograms 96x96 for round buttons:
//             icon_{settings,missions,friends,characters,shop,more_games,home,play,info,lock,
//             music_on,music_off,sound_on,sound_off,heart,whats_new,robot,trophy}
//   cards     card_back, card_front 208x296, card_glow 150x190, moregames_tile* 160x160,
//             moregames_tile_placeholder 200x200
//   letters   letter_a .. letter_z, letter_empty 96x96
//   shapes    white_pixel* 4x4, white_cover* 16x16, white_circle, white_soft_circle,
//             white_ring 64x64, white_rounded* 64x64, white_rounded_small* 32x32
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
