#include "progression/Achievements.h"

std::array<float, Achievements::kKinds> Achievements::reportedAmount_{};
std::array<int, Achievements::kKinds> Achievements::reportCount_{};

namespace {
int IndexOf(AchievementType kind) { return static_cast<int>(kind); }
}  // namespace

void Achievements::AddProgressToAchievements(AchievementType kind, float amount) {
    const int i = IndexOf(kind);
    if (i < 0 || i >= kKinds) return;
    reportedAmount_[i] += amount;
    ++reportCount_[i];
}

float Achievements::ReportedAmount(AchievementType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportedAmount_[i] : 0.0f;
}

int Achievements::ReportCount(AchievementType kind) {
    const int i = IndexOf(kind);
    return i >= 0 && i < kKinds ? reportCount_[i] : 0;
}

void Achievements::ClearReports() {
    reportedAmount_.fill(0.0f);
    reportCount_.fill(0);
}
