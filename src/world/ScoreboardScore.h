#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

// A high-score board in the street: its texts show the best score.
class ScoreboardScore : public engine::Behaviour {
public:
    void Update() override;

    std::vector<engine::Ref<engine::UIText>> texts;

private:
    // The score last written, so the texts are only rebuilt when it changes.
    long long shown_ = -1;
};
