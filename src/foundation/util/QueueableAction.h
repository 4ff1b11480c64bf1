#pragma once

// An input action that arrived while the runner could not take it; the runner keeps a list of
// them and plays them once it can.
struct QueueableAction {
    enum class QueueableActionType { JUMP = 0 };

    QueueableAction() = default;
    QueueableAction(QueueableActionType type, float timeOfArrival) : Type(type), TimeOfArrival(timeOfArrival) {}

    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0.0f;  // frame time at which it was queued
};
