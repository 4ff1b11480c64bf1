#include "runner/Bot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "runner/BotReport.h"
#include "runner/BotTap.h"
#include "menus/MenuMain.h"
#include "menus/screens/MenuMain2.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovement.h"
#include "world/stCell.h"

namespace {

using Threat = BotSight::Threat;
using Direction = Swipe::SwipeDirection;

constexpr int kLateralWaitFrames = 12;
constexpr int kVerticalWaitFrames = 20;
constexpr int kGliderTapFrames = 6;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool InRunState(GameState state) {
    return state == GameState::Playing || state == GameState::Pause || state == GameState::Death ||
           state == GameState::Resuming;
}

bool Blocked(Threat threat) { return threat == Threat::Wall || threat == Threat::Drop; }

// A lane is as good as the time before its nearest wall or drop; anything else can be got past.
float TimeToWall(const BotSight::Lane& lane, float speed) {
    return Blocked(lane.threat) ? lane.distance / speed : std::numeric_limits<float>::infinity();
}

}  // namespace

void Bot::Update() {
    GamePlayer* player = GamePlayer::m_GamePlayer.Get();
    if (GameData::GameState == GameState::Death) {
        // The run is over; the screens after it lead to the menu or straight into the next run.
        if (BotReport::RunUnderWay()) {
            BotReport::Finish();
            screens_.NewRun();
        }
        screens_.Update();
        return;
    }
    if (!InRunState(GameData::GameState)) {
        BotReport::Finish();
        InMenus();
        return;
    }
    menuFrames_ = 0;
    NoteRunUnderWay();
    if (player != nullptr) InRun(*player);
}

void Bot::NoteRunUnderWay() {
    // A run that reached its end screens has been counted already.
    if (!InRunState(GameData::GameState) || GameData::GameState == GameState::Death) return;
    BotReport::Track({static_cast<long long>(GameData::ScoreThisRun), GameData::CoinsCollectedOnRun,
                      GameData::DistanceThisRun});
}

void Bot::InMenus() {
    // The screens after a run, and adverts, are answered before anything else is pressed.
    if (screens_.Update()) {
        menuFrames_ = 0;
        return;
    }
    if (++menuFrames_ < MenuFrames) return;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr || BotTap::Pending()) return;
    if (!TapPlay(*menus)) return;
    menuFrames_ = 0;
    screens_.NewRun();
    lateralWait_ = verticalWait_ = 0;
}

bool Bot::TapPlay(const NMenuManager& menus) {
    // As a player would: a new player picks the first runner on the intro once it has loaded,
    // and a returning one presses Play on the main menu.
    const auto* intro = dynamic_cast<const MenuMain*>(menus.m_MenuMain.Get());
    if (intro != nullptr && intro->IsPanelShowing()) {
        return !intro->IsAnimating() && intro->TapToPlayLeft && BotTap::Tap(*intro->TapToPlayLeft);
    }
    const auto* hub = dynamic_cast<const MenuMain2*>(menus.m_MenuMain2.Get());
    if (hub != nullptr && hub->IsPanelShowing()) {
        return !hub->IsAnimating() && hub->TapToPlay && BotTap::Tap(*hub->TapToPlay);
    }
    // A scene with neither screen showing has nothing a player could press to play.
    return false;
}

void Bot::InRun(GamePlayer& player) {
    // The revival offer and the pause screen are answered by tapping their buttons.
    if (screens_.Update() || player.IsInResurrectionMenu()) return;
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (player.currentPlayerState == PlayerState::Dead) return;
    UseStartingBoosts();
    if (Tired()) return;
    screens_.PauseOnce(player.currentPlayerState == PlayerState::Running && player.IsOnGround());
    if (PlayerMovement* movement = player.playerMovement.get()) Steer(player, *movement);
}

bool Bot::Tired() const {
    if (tireless_) return false;
    const std::size_t run = BotReport::Finished().size() % std::size(AttentiveMeters);
    return GameData::DistanceThisRun >= AttentiveMeters[run];
}

float Bot::Speed(float z) {
    const float dt = engine::Time::DeltaTime();
    if (dt > 0.0f && z > lastZ_) speed_ = std::max(1.0f, (z - lastZ_) / dt);
    lastZ_ = z;
    return speed_;
}

void Bot::Steer(GamePlayer& player, PlayerMovement& movement) {
    if (lateralWait_ > 0) --lateralWait_;
    if (verticalWait_ > 0) --verticalWait_;
    const glm::vec3 feet = GameData::PlayerPosition;
    const float speed = Speed(feet.z);
    const PlayerState state = player.currentPlayerState;
    if (state == PlayerState::OnHill) return TapForTheGlider();
    if (state != PlayerState::Running && state != PlayerState::Grinding) return;
    FollowLesson();

    const float groundY = movement.GroundFound() ? movement.m_GroundRayCast.point.y : feet.y;
    const int lane = BotSight::LaneOf(movement.m_TargetTilt);
    sight_.Look(feet, groundY, lane);
    const BotSight::Lane& ahead = sight_.At(lane);
    const float seconds = ahead.distance / speed;
    const bool changingLane = std::fabs(movement.m_tilt - movement.m_TargetTilt) > 0.2f;
    const bool onGround = player.IsOnGround();

    if (seconds < DodgeSeconds && !changingLane && lateralWait_ == 0) {
        // A ramp up onto a wall is taken only when no lane beside it is clear.
        if ((Blocked(ahead.threat) || ahead.threat == Threat::Ramp) && Dodge(lane, ahead)) return;
        // Nowhere to go: the shield takes the hit, or a jump may land on top.
        if (ahead.threat == Threat::Wall && seconds < JumpSeconds) {
            HelmetController* shield = player.helmetController.Get();
            if (shield != nullptr && !shield->IsActive() && GameData::HelmetQuantity() > 0) DoubleTap();
        }
    }
    if (verticalWait_ > 0 || !onGround) return;
    // A gap with no way round is jumped at its edge.
    const bool edge = ahead.threat == Threat::Drop && ahead.distance <= BotSight::GroundProbes.front();
    if (((ahead.threat == Threat::Jump || ahead.threat == Threat::Wall) && seconds < JumpSeconds) || edge) {
        Raise(Direction::Up);
        verticalWait_ = kVerticalWaitFrames;
    } else if (ahead.threat == Threat::Slide && seconds < SlideSeconds) {
        Raise(Direction::Down);
        verticalWait_ = kVerticalWaitFrames;
    }
}

// Down the hill before a mega ramp, taps charge the glider.
void Bot::TapForTheGlider() {
    if (verticalWait_ > 0) return;
    verticalWait_ = kGliderTapFrames;
    InputManager* input = InputManager::Instance.Get();
    if (input == nullptr) return;
    engine::Touch touch;
    touch.phase = engine::TouchPhase::Ended;
    input->OnTouchTap(touch);
}

void Bot::FollowLesson() {
    const stCell* cell = GameData::PlayerCurrentCell;
    if (cell == nullptr || cell->TileDefinition == nullptr || cell->id == lessonCell_) return;
    const std::string_view name = cell->TileDefinition->Name;
    if (!name.starts_with("Tutorial")) return;
    // Each lesson halts the runner partway along its tile until its move is made.
    if (GameData::PlayerTimer < 0.36f) return;
    if (EndsWith(name, "Swipe Left") || EndsWith(name, "Swipe Left 2")) {
        Raise(Direction::Left);
    } else if (EndsWith(name, "Swipe Right")) {
        Raise(Direction::Right);
    } else if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2")) {
        Raise(Direction::Down);
    } else if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")) {
        Raise(Direction::Up);
    } else if (EndsWith(name, "DoubleTap")) {
        DoubleTap();
    } else {
        return;
    }
    lessonCell_ = cell->id;
}

bool Bot::Dodge(int lane, const BotSight::Lane& ahead) {
    int best = -1;
    // Round a wall: a lane only a little better is not worth the move. Off a ramp: only to a
    // lane that stays clear.
    float bestTime = ahead.threat == Threat::Ramp ? DodgeSeconds : ahead.distance / speed_ + 0.25f;
    for (int side : {lane - 1, lane + 1}) {
        if (side < 0 || side >= BotSight::LaneCount) continue;
        const BotSight::Lane& there = sight_.At(side);
        if (ahead.threat == Threat::Ramp && there.threat != Threat::None && there.distance / speed_ < DodgeSeconds) continue;
        const float time = TimeToWall(there, speed_);
        if (time > bestTime) {
            best = side;
            bestTime = time;
        }
    }
    if (best < 0) return false;
    Raise(best < lane ? Direction::Left : Direction::Right);
    lateralWait_ = kLateralWaitFrames;
    return true;
}

void Bot::Raise(Swipe::SwipeDirection direction) {
    if (InputManager* input = InputManager::Instance.Get()) input->OnTouchSwipe(direction);
}

void Bot::DoubleTap() {
    InputManager* input = InputManager::Instance.Get();
    if (input == nullptr) return;
    engine::Touch touch;
    touch.phase = engine::TouchPhase::Ended;
    touch.tapCount = 2;
    input->OnTouchDoubleTap(touch);
}

void Bot::UseStartingBoosts() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    const MenuPlay* hud = menus != nullptr ? menus->GetMenuPlay() : nullptr;
    if (hud == nullptr || !hud->PowerupsActive() || BotTap::Pending()) return;
    for (const MenuPlay::Powerup* button : {&hud->Powerup1, &hud->Powerup2}) {
        const engine::UIButton* control = button->PowerupButton.Get();
        const engine::UISprite* boostPicture = button->SuperBoost.Get();
        if (control == nullptr || !control->gameObject()->ActiveInHierarchy()) continue;
        const bool boost = boostPicture != nullptr && boostPicture->gameObject()->ActiveSelf();
        if (boost ? GameData::IsSuperBoosting : GameData::ShouldDeathRocket) continue;
        // A button still popping in may not take the tap yet; the next frame tries again.
        if (BotTap::Tap(*control)) return;
    }
}
