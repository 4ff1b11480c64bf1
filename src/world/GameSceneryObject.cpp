/*
 * Slides a tile's prop along its cell in step with the runner's progress, and can also turn it and
 * play clips. Start caches the transform and sets the opening place; Update then moves the prop
 * only while the runner is in its cell, whereas the turning goes on regardless of where the runner
 * is.
 */
#include "world/GameSceneryObject.h"

#include "engine/animation/Animation.h"
#include "engine/time/Time.h"
#include "foundation/state/GameData.h"
#include "world/stCell.h"

namespace {
constexpr float CellLength = 39.99f;
constexpr float HalfCell = 19.995f;
}  // namespace

void GameSceneryObject::Start() {
    if (!AnimationToPlayOnStart.empty()) PlayClip(AnimationToPlayOnStart, true);
    // Has to come before the placing below, which does nothing without a cached transform.
    m_Transform = transform();
    if (IsMoving) UpdatePositionForTime(0.0f);
}

void GameSceneryObject::Update() {
    if (IsMoving && CurrentCell && CurrentCell == GameData::PlayerCurrentCell) {
        if (!AnimationToPlayOnActivate.empty()) PlayClip(AnimationToPlayOnActivate, false);
        UpdatePositionForTime(GameData::PlayerTimer);
    }
    if (Rotation != 0.0f && m_Transform) {
        m_Transform->Rotate(glm::vec3(Rotation * engine::Time::DeltaTime(), 0.0f, 0.0f), false);
    }
}

void GameSceneryObject::PlayClip(const std::string& name, bool restart) {
    engine::Animation* animation = GetComponent<engine::Animation>();
    if (!animation) return;
    // A clip already playing goes on where it is.
    if (!restart && animation->IsPlaying(name)) return;
    animation->Play(name);
}

void GameSceneryObject::UpdatePositionForTime(float t) {
    if (!CurrentCell || !m_Transform) return;
    // With a multiplier of 1, t = 0 gives 19.995, t = 0.5 gives 0 and t = 1 gives -19.995; a
    // multiplier of -1 reverses the travel.
    const float d = ((1.0f - t) * CellLength - HalfCell) * OffsetMultiplier;
    glm::vec3 p = CurrentCell->CellPosition;
    switch (CurrentCell->CellDirection) {
        // On a crossroad the prop moves across the cell's direction instead of along it, so x and
        // z swap.
        case enCellDir::North: (IsOnCrossroad ? p.x : p.z) += d; break;
        case enCellDir::East: (IsOnCrossroad ? p.z : p.x) += d; break;
        case enCellDir::West: (IsOnCrossroad ? p.z : p.x) -= d; break;
        case enCellDir::South: (IsOnCrossroad ? p.x : p.z) -= d; break;
        default: break;
    }
    // Kept without PositionOffset, so it differs from the transform's position whenever an offset
    // is set.
    m_Position = p;
    m_Transform->SetPosition(p + PositionOffset);
}
