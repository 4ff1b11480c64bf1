#include "progression/Mission.h"

std::array<float, Mission::kKinds> Mission::reportedAmount_{};
std::array<int, Mission::kKinds> Mission::reportCount_{};

namespace {
int IndexOf(MissionType kind) { return static_cast<int>(kind); }
}  // namespace

void Mission::AddProgressToMissions(MissionType kind, float amount) {
    const int i = IndexOf(kind);
    if (i < 0 || i >= kKinds) return;
    reportedAmount_[i] += amount;
    ++reportCount_[i];
}

float Mission::ReportedAmount(MissionType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportedAmount_[i] : 0.0f;
}

int Mission::ReportCount(MissionType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportCount_[i] : 0;
}

void Mission::ClearReports() {
    reportedAmount_.fill(0.0f);
    reportCount_.fill(0);
}

void Mission::LoadAll() {}

void Mission::UpdateCurrentMissionSet() {}
