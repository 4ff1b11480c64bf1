#include "runner/Bot.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "menus/NMenuManager.h"
#include "runner/BotReport.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/InputManager.h"
#include "runner/PlayerMovement.h"

namespace {

using Threat = BotSight::Threat;
using Direction = Swipe::SwipeDirection;

constexpr int kLateralWaitFrames = 12;
constexpr int kVerticalWaitFrames = 20;

bool InRunState(GameState state) {
    return state == GameState::Playing || state == GameState::Pause || state == GameState::Death ||
           state == GameState::Resuming;
}

// A lane is as good as the time before its nearest wall; anything else can be got past.
float TimeToWall(const BotSight::Lane& lane, float speed) {
    return lane.threat == Threat::Wall ? lane.distance / speed : std::numeric_limits<float>::infinity();
}

}  // namespace

void Bot::Update() {
    GamePlayer* player = GamePlayer::m_GamePlayer.Get();
    if (!InRunState(GameData::GameState)) {
        BotReport::Finish();
        InMenus();
        return;
    }
    menuFrames_ = 0;
    BotReport::Track({static_cast<long long>(GameData::ScoreThisRun), GameData::CoinsCollectedOnRun,
                      GameData::DistanceThisRun});
    if (player != nullptr) InRun(*player);
}

void Bot::InMenus() {
    if (++menuFrames_ < MenuFrames) return;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus == nullptr) return;
    menuFrames_ = 0;
    offerSeconds_ = 0.0f;
    lateralWait_ = verticalWait_ = 0;
    menus->PlayGame();
}

void Bot::InRun(GamePlayer& player) {
    if (player.IsInResurrectionMenu()) {
        // No revival: the run ends and the next one starts.
        offerSeconds_ += engine::Time::DeltaTime();
        if (offerSeconds_ >= DeclineSeconds) {
            offerSeconds_ = 0.0f;
            player.SendToDeathMenu();
        }
        return;
    }
    offerSeconds_ = 0.0f;
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (player.currentPlayerState == PlayerState::Dead) return;
    if (PlayerMovement* movement = player.playerMovement.get()) Steer(player, *movement);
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
    if (state != PlayerState::Running && state != PlayerState::Grinding) return;

    sight_.Look(feet);
    const int lane = BotSight::LaneOf(movement.m_TargetTilt);
    const BotSight::Lane& ahead = sight_.At(lane);
    const float seconds = ahead.distance / speed;
    const bool changingLane = std::fabs(movement.m_tilt - movement.m_TargetTilt) > 0.2f;
    const bool onGround = player.IsOnGround();

    if (ahead.threat == Threat::Wall && seconds < DodgeSeconds && !changingLane && lateralWait_ == 0) {
        if (Dodge(lane, seconds)) return;
        // Nowhere to go: the shield takes the hit, or a jump may land on top.
        if (seconds < JumpSeconds) {
            HelmetController* shield = player.helmetController.Get();
            if (shield != nullptr && !shield->IsActive() && GameData::HelmetQuantity() > 0) DoubleTap();
        }
    }
    if (verticalWait_ > 0 || !onGround) return;
    if ((ahead.threat == Threat::Jump || ahead.threat == Threat::Wall) && seconds < JumpSeconds) {
        Raise(Direction::Up);
        verticalWait_ = kVerticalWaitFrames;
    } else if (ahead.threat == Threat::Slide && seconds < SlideSeconds) {
        Raise(Direction::Down);
        verticalWait_ = kVerticalWaitFrames;
    }
}

bool Bot::Dodge(int lane, float seconds) {
    int best = -1;
    float bestTime = seconds + 0.25f;  // a lane only a little better is not worth the move
    for (int side : {lane - 1, lane + 1}) {
        if (side < 0 || side >= BotSight::LaneCount) continue;
        const float time = TimeToWall(sight_.At(side), speed_);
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
