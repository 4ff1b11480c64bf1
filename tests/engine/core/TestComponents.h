/*
 * Supplies a component that writes its lifecycle callbacks into one journal shared by its
 * instances, and registers it so that scene files can create it by name and set its fields.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace coretest {

// Records every callback it gets, in order, into a shared journal.
class Recorder : public engine::Behaviour {
public:
    static std::vector<std::string>& Journal() {
        // A static inside an inline function is one object for the whole program, so test files
        // that include this header share it.
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label = "r";
    int updates = 0;
    engine::Ref<engine::GameObject> buddy;
    std::string lastMessage;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Updates are only counted, which keeps per-frame entries out of the journal.
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Hello(std::string_view text) { lastMessage = std::string(text); }

private:
    void Note(const char* what) { Journal().push_back(label + ":" + what); }
};

inline void RegisterTestComponents() {
    engine::ComponentRegistry::Get()
        .Register<Recorder>("Recorder")
        .Field("label", &Recorder::label)
        .Field("buddy", &Recorder::buddy)
        .Message("Hello", &Recorder::Hello);
}

}  // namespace coretest
