/*
 * Turns frame time into run speed, progress along the track, score and the tutorial's slow motion.
 * UpdateRunSpeed derives PlayerRunSpeed from the running time, the player state and tutorialMult,
 * and feeds it into GameData::PlayerTimer, the runner's progress through the current cell.
 * UpdateDistance spends whole units of that timer by stepping from cell to cell, while
 * UpdateTutorial reads the same timer on teaching tiles to set tutorialMult. EndLesson marks a
 * cell as taught, which empties TileName there and so lifts the slowdown.
 */
#include <algorithm>
#include <string_view>

#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/persistence/PlayerData.h"
#include "foundation/state/GameConstants.h"
#include "foundation/state/GameData.h"
#include "leveldata/ZKTile.h"
#include "runner/GamePlayer.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

namespace {

// The clamp on f stops a long frame from overshooting b, since callers pass frame time as the
// factor.
float Lerp(float a, float b, float f) { return a + (b - a) * std::clamp(f, 0.0f, 1.0f); }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

float BaseSpeed(float timeRunning) {
    if (REMain::IsInTestingMode && !REMain::IsIncrementingSpeed) return REMain::TestingSpeed;
    // Speed climbs in a straight line: halfway through TimeTillMaxSpeed it lies midway between
    // MinSpeed and MaxSpeed, and the clamp holds it at the top afterwards.
    const float rate = (GameConstants::MaxSpeed - GameConstants::MinSpeed) / GameConstants::TimeTillMaxSpeed;
    return std::clamp(GameConstants::MinSpeed + timeRunning * rate, GameConstants::MinSpeed, GameConstants::MaxSpeed);
}

float MysteryBoxChance(float timeRunning) {
    if (timeRunning <= GameConstants::TimeBeforePowerupSpawn) return 0.0f;
    const float rate = GameConstants::MaxMysteryBoxChance / GameConstants::TimeTillMaxMysteryBox;
    // The ramp counts from the end of the spawn delay, so the chance steps from zero straight to
    // at least MinMysteryBoxChance rather than growing from nothing.
    return std::clamp((timeRunning - GameConstants::TimeBeforePowerupSpawn) * rate, GameConstants::MinMysteryBoxChance,
                      GameConstants::MaxMysteryBoxChance);
}

// The neighbour in the cell's own direction; the cell itself for any other direction.
stCell* NextAlong(stCell* cell) {
    switch (cell->CellDirection) {
        case enCellDir::North: return cell->NeighbourN;
        case enCellDir::East: return cell->NeighbourE;
        case enCellDir::West: return cell->NeighbourW;
        case enCellDir::South: return cell->NeighbourS;
        default: return cell;
    }
}

}  // namespace

// Empty when there is no cell, no tile definition, or the lesson on this cell is already done, so
// callers need no separate test for a finished lesson.
std::string_view GamePlayer::TileName() const {
    const stCell* cell = CurrentCell();
    if (!cell || !cell->TileDefinition || cell->id == taughtCellId_) return {};
    return cell->TileDefinition->Name;
}

// A runner stopped by the tutorial cannot reach the next cell, because PlayerTimer no longer
// grows; recording the cell's id is what lets UpdateTutorial put the multiplier back to 1.
void GamePlayer::EndLesson() {
    if (const stCell* cell = CurrentCell()) taughtCellId_ = cell->id;
}

void GamePlayer::UpdateRunSpeed(float dTime) {
    if (!RunStands(GameData::GameState) && !GameData::InCutscene) {
        // Time stands still until the tutorial is completed, so the lessons do not speed up the
        // run.
        if (PlayerData::CompletedTutorial()) timeRunning += dTime;
        const float base = BaseSpeed(timeRunning);
        GameData::MysteryBoxChance = MysteryBoxChance(timeRunning);
        // The spawn speed is the plain base, without hill, boost or tutorial factors.
        GameData::PlayerSpawnSpeed = base;
        const float a = dTime * 0.3f;
        const stCell* cell = CurrentCell();
        const bool onRampStart = cell && cell->CellType == enCellType::Mega_Ramp_Start;
        engine::GameObject* particles = m_HillSpeedParticlesObject.Get();
        float speed = base;
        if ((currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp) && !onRampStart) {
            // On a hill the base speed plays no part: hillMult eases from 1 towards 2, so the
            // speed goes from 0.5 towards 1.0. With dTime 0.02, a is 0.006 and the first step
            // gives 1.006, a speed of 0.503.
            hillMult = Lerp(hillMult, 2.0f, a);
            boostMult = Lerp(boostMult, 1.0f, dTime);
            speed = hillMult * 0.5f;
            if (particles) particles->SetActive(currentPlayerState == PlayerState::OnHill);
        } else {
            if (particles) particles->SetActive(false);
            if (currentPlayerState == PlayerState::BoostHelicopter) {
                boostMult = Lerp(boostMult, helicopterSpeed, a);
                // The flight also pulls the running time towards 60, from either side. Base was
                // taken above, so the change shows in the next frame's speed.
                timeRunning = Lerp(timeRunning, 60.0f, a);
                speed = base * boostMult;
            } else if (currentPlayerState == PlayerState::DeathRocket) {
                boostMult = Lerp(boostMult, rocketSpeed, a);
                speed = boostMult * 0.4f;
            } else {
                // Resetting here makes the next hill start its acceleration from 1 again; the
                // boost fades out gradually instead.
                hillMult = 1.0f;
                boostMult = Lerp(boostMult, 1.0f, dTime);
                speed = base * boostMult;
            }
        }
        GameData::PlayerRunSpeed = speed * tutorialMult;
        if (!DebuggingCamera && currentPlayerState != PlayerState::Dead) {
            // A stumble slows only the advance along the track; PlayerRunSpeed, and the score
            // computed from it, stay undiminished.
            const float advance = m_Stumble > 0.0f ? GameData::PlayerRunSpeed / 1.3f : GameData::PlayerRunSpeed;
            GameData::PlayerTimer += PlayerUpdateTimeMultiplier * dTime * advance;
            GameData::AddScoreToRun(dTime * 100.0f * GameData::PlayerRunSpeed * static_cast<float>(GameData::ScoreMultiplier()));
        }
    }
    // Buffered jumps last 0.4 s, paused or not.
    const float now = static_cast<float>(engine::Time::CurrentTime());
    std::erase_if(m_ActionQueue, [now](const QueueableAction& action) {
        return now - action.TimeOfArrival > GameConstants::ActionMaxTimeAllowed;
    });
}

void GamePlayer::UpdateTutorial() {
    const std::string_view name = TileName();
    if (name.starts_with("Tutorial Slow")) {
        const float t = GameData::PlayerTimer;
        // Both spellings are needed because the match is on the end of the name: one ending in
        // "Jumping 2" does not end in "Jumping".
        if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")) {
            if (t > 0.42f) {
                tutorialMult = 0.0f;
            } else if (t > 0.35f) {
                // Slows from about 0.98 at 0.35 to zero at 0.42; at 0.385 the factor is 0.49.
                // LessonAllows accepts the jump from the same 0.35 on.
                tutorialMult = (0.42f - t) * 14.0f;
            }
        } else if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2")) {
            if (t > 0.4f) {
                tutorialMult = 0.0f;
            } else if (t > 0.3f) {
                // Falls from 1 at 0.3 to 0 at 0.4, so the runner is at half speed at 0.35, when
                // the slide swipe starts to count.
                tutorialMult = (0.4f - t) * 10.0f;
            }
        } else if (t > 0.4f) {
            tutorialMult = 0.0f;
        } else if (t > 0.2f) {
            tutorialMult = (0.4f - t) * 5.0f;
        }
    } else if (tutorialMult < 1.0f) {
        // Full speed returns in one step once the tile is left or its lesson has ended.
        tutorialMult = 1.0f;
    }
    const stCell* cell = CurrentCell();
    if (cell && cell->CellType == enCellType::TutorialEnd && !PlayerData::CompletedTutorial()) {
        PlayerData::SetCompletedTutorial(true);
    }
    GameData::TutorialSpeed = tutorialMult;
}

void GamePlayer::UpdateDistance() {
    if (!CurrentCell()) {
        csKorrin* korrin = Korrin();
        // Without a current cell the run starts at the first cell of the track, or stays without
        // one while no cells exist.
        GameData::PlayerCurrentCell = korrin && !korrin->m_cells.empty() ? korrin->m_cells.front().get() : nullptr;
        m_PlayerDirection = enCellDir::North;
    }
    // The excess past a cell's end carries into the next cell, over as many cells as a long
    // frame covered; at the end of the built track the runner waits for the next cell to
    // stream in rather than losing its progress.
    while (GameData::PlayerTimer >= 1.0f) {
        stCell* cell = CurrentCell();
        stCell* next = cell ? NextAlong(cell) : nullptr;
        // NextAlong returns the cell itself for an unknown direction, and stepping onto it would
        // count the same tile's distance again.
        if (!next || next == cell) break;
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        // Subtracting rather than zeroing keeps the remainder: a timer of 2.3 crosses two cells,
        // if both exist, and leaves 0.3.
        GameData::PlayerTimer -= 1.0f;
        // A resurrection is counted when the runner leaves the cell it was used on.
        if (cell->RezUsedOnCell) {
            GameData::ResurrectionsThisRun += 1;
            OnUsedResurrection();
        }
        GameData::PlayerCurrentCell = next;
        next->Visited = true;
    }
    // Covers the starting cell, which the loop never enters as a next cell.
    if (stCell* cell = CurrentCell()) cell->Visited = true;
}
