/*
 * Turns swipes and taps into lane changes, slides, jumps and the hoverboard, and settles what
 * happens on landing. Each gesture is first checked against game state, player state and, before
 * the tutorial is completed, the move the current tile teaches; performing that move calls
 * EndLesson. OnJump launches at once, spends the double jump, or queues the request in
 * m_ActionQueue for OnJumpLanded to use. Stumble starts the slowdown and camera shake that other
 * methods of the class play out through m_Stumble.
 */
#include <string_view>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"
#include "runner/GameCamera.h"
#include "runner/GamePlayer.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"
#include "runner/PlayerAnimation.h"
#include "runner/PlayerMovement.h"
#include "runner/PlayerPowerups.h"
#include "world/NoJumpZone.h"
#include "world/stCell.h"

namespace {

using Dir = Swipe::SwipeDirection;

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: with a shorter text the subtraction would wrap round and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsLessonTile(std::string_view name) { return name.starts_with("Tutorial") || name.starts_with("Tut"); }

// What a teaching tile lets the player do, by the move its name ends with.
bool LessonAllows(std::string_view name, Dir s) {
    if (!IsLessonTile(name)) return false;
    // Slides and jumps count only past 0.35 of the tile, so an early swipe does nothing; side
    // swipes count from the tile's start.
    const float t = GameData::PlayerTimer;
    if (EndsWith(name, "Swipe Left") || EndsWith(name, "Swipe Left 2")) return s == Dir::Left;
    if (EndsWith(name, "Swipe Right")) return s == Dir::Right;
    if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2")) return t > 0.35f && s == Dir::Down;
    if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")) return t > 0.35f && s == Dir::Up;
    return EndsWith(name, "FreeMove");
}

bool Teaches(std::string_view name, std::string_view a, std::string_view b = {}) {
    // A missing second ending has to be skipped, because any text ends with an empty one and the
    // test would match each tutorial tile.
    return name.starts_with("Tutorial") && (EndsWith(name, a) || (!b.empty() && EndsWith(name, b)));
}

}  // namespace

void GamePlayer::OnSwipeReceived(InputManager* /*sender*/, Swipe::SwipeDirection s) {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) return;
    if (currentPlayerState == PlayerState::Dead) return;
    // The name is taken once, before any move, since EndLesson makes TileName return empty for
    // this cell.
    const std::string_view name = TileName();
    const bool allowed = PlayerData::CompletedTutorial() || LessonAllows(name, s);
    const PlayerState state = currentPlayerState;
    // Hills, flights, ramps and boosts ignore swipes altogether.
    if (state != PlayerState::Running && state != PlayerState::Halfpipe && state != PlayerState::Grinding) return;
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    const bool laneState = state == PlayerState::Running || state == PlayerState::Grinding;
    if (PlayerUpdateTimeMultiplier <= 1.0f) {
        if (allowed && laneState && !inPipe && (s == Dir::Left || s == Dir::Right)) {
            const bool left = s == Dir::Left;
            m_MovingLeft = left;
            // Arms the side checks for this move; CheckLeft and CheckRight disarm them after a
            // hit.
            checkSides = true;
            // The target moves by one lane: a left swipe in the right lane goes from TiltRange to
            // 0, while one in the left lane gives twice -TiltRange and trips the stumble test
            // below.
            movement->m_TargetTilt += left ? -GameConstants::TiltRange : GameConstants::TiltRange;
            if (PlayerAnimation* anim = playerAnim.get()) anim->ChangeLane(left, IsOnGround());
            Mission::AddProgressToMissions(MissionType::ChangeLanes, 1.0f);
            if (left ? Teaches(name, "Swipe Left", "Swipe Left 2") : Teaches(name, "Swipe Right")) EndLesson();
        }
        // A move off the road stumbles; the movement clamps the target back into the lanes.
        if (movement->m_TargetTilt < -GameConstants::TiltRange || movement->m_TargetTilt > GameConstants::TiltRange) {
            Stumble(m_MovingLeft, true);
        }
    }
    // While grinding, a slide is accepted only in the air.
    if (s == Dir::Down && allowed && (state != PlayerState::Grinding || !IsOnGround())) {
        movement->OnSlide(playerAnim.get());
        if (Teaches(name, "Sliding", "Sliding 2")) EndLesson();
    }
    if (s == Dir::Up && allowed && !inPipe) {
        OnJump();
        if (Teaches(name, "Jumping", "Jumping 2")) EndLesson();
    }
}

void GamePlayer::OnTapReceived(InputManager* /*sender*/, const engine::Touch& /*t*/) {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->TapGlider(currentPlayerState);
}

void GamePlayer::OnDoubleTap(InputManager* /*sender*/, const engine::Touch& /*t*/) {
    const PlayerState state = currentPlayerState;
    const bool playing = GameData::GameState == GameState::Playing;
    const std::string_view name = TileName();
    bool accepted = false;
    if (PlayerData::CompletedTutorial() && playing && state != PlayerState::Dead) {
        const NMenuManager* menus = NMenuManager::Manager.Get();
        const MenuPlay* hud = menus ? menus->GetMenuPlay() : nullptr;
        const bool boosted = state == PlayerState::DeathRocket || state == PlayerState::BoostHelicopter ||
                             state == PlayerState::BoostHelicopterStart;
        // The double tap is refused during a boost or while the HUD shows a running powerup; the
        // answer is also kept in the member.
        canDoubleTap = !boosted && !(hud && hud->PowerupsActive());
        accepted = canDoubleTap;
    } else {
        canDoubleTap = false;
        // During the tutorial only tiles that teach the double tap or allow free movement accept
        // it.
        accepted = playing && IsLessonTile(name) && (EndsWith(name, "DoubleTap") || EndsWith(name, "FreeMove"));
    }
    if (!accepted) return;
    if (const stCell* cell = CurrentCell()) {
        const enCellType type = cell->CellType;
        // Slopes take no hoverboard from the stock; CheckState gives the mega ramp's start its own
        // free shield.
        if (type == enCellType::Hill_Down || type == enCellType::Mega_Ramp || type == enCellType::Mega_Ramp_Start) return;
    }
    if (state == PlayerState::Flying || state == PlayerState::MegaRamp || state == PlayerState::DeathRocket) return;
    if (Teaches(name, "DoubleTap")) {
        // ShowHelmet refuses an empty stock, so the lesson hands out one shield to let the taught
        // move work.
        if (GameData::HelmetQuantity() <= 0) GameData::SetHelmetQuantity(1);
        EndLesson();
    }
    HelmetController* helmet = helmetController.Get();
    if (!helmet) {
        engine::Log::Warning("GamePlayer: the character model has no shield controller; the hoverboard stays away");
        return;
    }
    // The board is set up only if a shield was really raised, not when the stock is empty or one
    // is already up.
    if (helmet->ShowHelmet()) SetupHoverboardHolder();
}

void GamePlayer::OnJump() {
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    const bool onGround = IsOnGround();
    // The double jump needs the powerup and is good for one use; OnJumpLanded makes it available
    // again.
    const bool doubleJump = playerPowerups && playerPowerups->CanDoubleJump && canDoubleJump;
    if (onGround || doubleJump) {
        GameAudioController::PlayJump();
        if (NoJumpZone::IsInNoJumpZone(CharacterPosition())) {
            engine::Log::Info("Was in no jump zone!");
            // Inside such a zone the request is dropped, not queued, and the double jump is not
            // spent.
            return;
        }
        if (onGround) {
            ApplyJumpForce(false, 1.0f);
        } else {
            ApplyJumpForce(true, 1.0f);
            canDoubleJump = false;
        }
        if (gameCamera) gameCamera->jumpUp = true;
    } else if (movement->m_PlayerJumpVelocity < 0.0f) {
        // Only a falling runner gets the jump queued, to be made on landing if it has not expired
        // by then; a press while still rising is ignored.
        m_ActionQueue.emplace_back(QueueableAction::QueueableActionType::JUMP,
                                   static_cast<float>(engine::Time::CurrentTime()));
    }
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    timeInAir = 0.0f;
    PlayerMovement* movement = playerMovement.get();
    if (!movement) return;
    const float force = GameConstants::PlayerJumpForce * jumpMod;
    // The force sets a minimum instead of adding up: a falling runner gets the full jump whatever
    // its fall speed, and a faster rise is not cut down.
    if (movement->m_PlayerJumpVelocity < force) movement->m_PlayerJumpVelocity = force;
    WorkOutMaxJumpHeight(movement->m_PlayerJumpVelocity, GameConstants::PlayerJumpGravity);
    // A jump breaks off a slide in progress.
    movement->m_PlayerSlide = 0.0f;
    if (PlayerAnimation* anim = playerAnim.get()) anim->Jump(doubleJump);
    movement->OnJump();
    GameAudioController::PlayJump();
    if (!doubleJump) {
        Mission::AddProgressToMissions(MissionType::Jumps, 1.0f);
        return;
    }
    Mission::AddProgressToMissions(MissionType::DoubleJump, 1.0f);
    if (JetpackController* jetpack = jetpackController.Get()) jetpack->Jump();
}

float GamePlayer::WorkOutMaxJumpHeight(float velocity, float /*gravity*/) { return velocity * velocity / 14.76f; }

void GamePlayer::OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& hit) {
    // A helicopter ride ignores ground contact entirely, so neither the air time nor the double
    // jump is reset.
    if (currentPlayerState == PlayerState::BoostHelicopter || currentPlayerState == PlayerState::BoostHelicopterStart) {
        return;
    }
    canDoubleJump = true;
    if (currentPlayerState != PlayerState::Dead) {
        if (PlayerAnimation* anim = playerAnim.get()) anim->JumpLand();
    }
    if (currentPlayerState != PlayerState::DeathRocket) {
        // A buffered jump goes before whatever the runner lands on.
        for (auto it = m_ActionQueue.rbegin(); it != m_ActionQueue.rend(); ++it) {
            if (it->Type != QueueableAction::QueueableActionType::JUMP) continue;
            // A reverse iterator's base lies one past its element, so the next one's base is the
            // element itself: in a queue of three, rbegin gives index 2. Returning right after the
            // jump avoids using the iterator that erase invalidated.
            m_ActionQueue.erase(std::next(it).base());
            ApplyJumpForce(false, 1.0f);
            return;
        }
        const engine::GameObject* ground = rayTran ? rayTran->gameObject() : nullptr;
        if (ground && ground->CompareTag("Spring")) {
            SpringLaunch();
        } else if (ground && ground->CompareTag("Grind")) {
            // CheckState keeps this state instead of deriving a new one from the cell, so the
            // grind lasts beyond this landing.
            currentPlayerState = PlayerState::Grinding;
        } else if (ground && ground->CompareTag("Water")) {
            Drown(hit);
        } else if (currentPlayerState != PlayerState::Dead && canJumpLand) {
            // The sound depends on the time spent in the air, so timeInAir is cleared only after
            // it. Clearing canJumpLand keeps repeated ground contacts silent until it is set
            // again.
            GameAudioController::PlayLand(timeInAir);
        }
        canJumpLand = false;
    }
    timeInAir = 0.0f;
}

void GamePlayer::Stumble(bool leftOrRight, bool playAnim) {
    stumbleRot = 0.0f;
    if (playAnim) {
        if (PlayerAnimation* anim = playerAnim.get()) anim->Stumble(leftOrRight);
    }
    // Full strength is 1; UpdateStumble counts it down, and UpdateRunSpeed slows the advance while
    // it is above zero. A new stumble restarts the count rather than adding to it.
    m_Stumble = 1.0f;
}
