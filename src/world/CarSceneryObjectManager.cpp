/*
 * Moves scenery cars across one cell in a loop. OnConstruct returns the old cars, takes new ones
 * from the pool and places them; from then on Update advances each car's Timer and SetCarPosition
 * turns it into a place. Without cars Update does nothing.
 */
#include "world/CarSceneryObjectManager.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "world/PoolingManager.h"
#include "world/stCell.h"

namespace {
constexpr float CellLength = 39.99f;
constexpr float HalfCell = 19.995f;
}  // namespace

void CarSceneryObjectManager::Update() {
    if (!m_CarMeshes.empty()) OnUpdate();
}

void CarSceneryObjectManager::OnConstruct(int carCount, stCell* cell) {
    CurrentCell = cell;
    Release();
    const engine::GameObject* original = CarMeshTemplate.Get();
    for (int i = 0; original && cell && i < carCount; ++i) {
        CarSceneryObject car;
        car.Mesh = PoolingManager::Create(original);
        car.Speed = CarSpeed;
        float yaw = 0.0f;
        switch (cell->CellDirection) {
            case enCellDir::East:
            case enCellDir::West: yaw = 180.0f; break;
            case enCellDir::North:
            case enCellDir::South: yaw = 270.0f; break;
            default: break;
        }
        if (engine::Transform* t = car.Mesh.transform()) t->SetRotation(engine::Transform::Euler({0.0f, yaw, 0.0f}));
        // Spreads the starts evenly: with 4 cars the timers are 0, 0.25, 0.5 and 0.75.
        car.Timer = static_cast<float>(i) / static_cast<float>(carCount);
        m_CarMeshes.push_back(std::move(car));
    }
    // Places the cars at once, so none shows at its pooled position before the next Update.
    if (!m_CarMeshes.empty()) OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    for (auto& car : m_CarMeshes) {
        car.Timer += car.Speed * dt;
        SetCarPosition(car);
        // Reset after placing, so the car reaches the far side before it starts over; at speed 0.3
        // a full crossing takes about 3.3 seconds.
        if (car.Timer >= 1.0f) car.Timer = 0.0f;
    }
}

void CarSceneryObjectManager::SetCarPosition(CarSceneryObject& car) const {
    engine::Transform* t = car.Mesh.transform();
    if (!t || !CurrentCell) return;
    glm::vec3 p = CurrentCell->CellPosition;
    // Centred on the cell: Timer 0 gives -19.995, 0.5 gives 0 and 1 gives 19.995.
    const float across = car.Timer * CellLength - HalfCell;
    switch (CurrentCell->CellDirection) {
        case enCellDir::North:
        case enCellDir::South: p.x += across; break;
        case enCellDir::East:
        case enCellDir::West: p.z += across; break;
        default: break;
    }
    t->SetPosition(p);
}

void CarSceneryObjectManager::Release() {
    for (auto& car : m_CarMeshes) PoolingManager::Recycle(car.Mesh);
    m_CarMeshes.clear();
}
