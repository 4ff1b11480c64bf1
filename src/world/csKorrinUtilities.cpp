// The run controller's reminders and its small geometry and time helpers.
#include <algorithm>
#include <chrono>

#include "engine/render/Screen.h"
#include "world/csKorrin.h"
#include "world/stCell.h"

// Ids 0 to 3 match the index into notifs, which must therefore hold at least four entries. Delays
// are in hours, so 72 is three days and 240 is ten.
void csKorrin::SchedulePeriodicNotifications() {
    SetTimedNotification(0, 24.0f, "", notifs[0]);
    SetTimedNotification(1, 72.0f, "", notifs[1]);
    SetTimedNotification(2, 168.0f, "", notifs[2]);
    SetRepeatingNotification(3, 240.0f, 240.0f, "", notifs[3]);
}

engine::Clock::TimePoint csKorrin::SetTimedNotification(int /*id*/, float hoursDelay, const std::string& /*title*/,
                                                        const std::string& /*content*/) {
    // The delay may be fractional: 1.5 hours gives a point 5400 seconds after the call.
    return engine::Clock::Now() + std::chrono::duration_cast<engine::Clock::TimePoint::duration>(
                                      std::chrono::duration<double, std::ratio<3600>>(hoursDelay));
}

engine::Clock::TimePoint csKorrin::SetRepeatingNotification(int id, float firstNotifStartDate, float /*hoursRepeat*/,
                                                            const std::string& title, const std::string& content) {
    return SetTimedNotification(id, firstNotifStartDate, title, content);
}

// Arguments are fractions of the screen, not pixels. On a screen 1920 wide, a tx of 0.5 gives 960.
engine::Rect csKorrin::screenRect(float tx, float ty, float tw, float th) {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    return {w * tx, h * ty, w * tw, h * th};
}

// Maps linearly without clamping: from 0..1 to 10..20, 0.25 gives 12.5 and 1.5 gives 25. The
// original range must not have zero length, since its length is the divisor.
float csKorrin::ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd, float value) {
    return (value - originalStart) * ((newEnd - newStart) / (originalEnd - originalStart)) + newStart;
}

void csKorrin::LinkCells(std::span<stCell* const> cellsToLink, stCell* previousCell, enCellDir direction) {
    for (stCell* cell : cellsToLink) {
        // A null entry is skipped without breaking the chain, so a, null, b links a directly to b.
        if (!cell) continue;
        cell->SetPrevious(previousCell);
        if (previousCell) {
            switch (direction) {
                case enCellDir::North: previousCell->NeighbourN = cell; cell->NeighbourS = previousCell; break;
                case enCellDir::East: previousCell->NeighbourE = cell; cell->NeighbourW = previousCell; break;
                case enCellDir::West: previousCell->NeighbourW = cell; cell->NeighbourE = previousCell; break;
                case enCellDir::South: previousCell->NeighbourS = cell; cell->NeighbourN = previousCell; break;
                // For combined directions and None only the previous pointer is set, and no
                // neighbour is linked.
                default: break;
            }
        }
        previousCell = cell;
    }
}

// Checks the side the runner enters from: a cell travelled North is straight when it has a
// neighbour to the south.
bool csKorrin::IsStraightCell(const stCell* cell) {
    if (!cell) return false;
    switch (cell->CellDirection) {
        case enCellDir::North: return cell->NeighbourS != nullptr;
        case enCellDir::East: return cell->NeighbourW != nullptr;
        case enCellDir::West: return cell->NeighbourE != nullptr;
        case enCellDir::South: return cell->NeighbourN != nullptr;
        default: return false;
    }
}

// Works out the turn from the entry side. A West cell with a south neighbour was entered heading
// north, so it turns left and gets 180 degrees. A null cell or a combined direction gives 0 with
// left false.
float csKorrin::GetCornerCellRotation(const stCell* cell, bool& left) {
    left = false;
    if (!cell) return 0.0f;
    switch (cell->CellDirection) {
        case enCellDir::North: left = cell->NeighbourW != nullptr; return left ? 270.0f : 90.0f;
        case enCellDir::East: left = cell->NeighbourS == nullptr; return left ? 0.0f : 180.0f;
        case enCellDir::West: left = cell->NeighbourS != nullptr; return left ? 180.0f : 0.0f;
        case enCellDir::South: left = cell->NeighbourW == nullptr; return left ? 90.0f : 270.0f;
        default: return 0.0f;
    }
}

float csKorrin::GetApproxXScale(const ZKManagedSceneObject& obj) {
    const engine::Transform* t = obj.transform();
    if (!t) return 0.0f;
    float scale = t->LocalScale().x;
    // Only direct children are compared, and scales are not multiplied: a parent at 2 with a child
    // at 1.5 gives 2, not 3.
    for (const engine::Transform* child : t->Children()) scale = std::max(scale, child->LocalScale().x);
    return scale;
}

double csKorrin::GetTime() {
    return std::chrono::duration<double>(engine::Clock::Now().time_since_epoch()).count();
}

// Part seconds are cut towards zero, so 1.9 seconds ahead gives 1; a time already past gives zero
// or a negative count.
long long csKorrin::SecondsFromNow(engine::Clock::TimePoint finalTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(finalTime - engine::Clock::Now()).count();
}
