/*
 * Hangs a jetpack model on a character's bone, shows it in place of the cape and burns its flames
 * briefly for each jump. Setup comes first, because it fills the references that the other methods
 * use. Jump starts a countdown that Update runs down before it stops the flames, and Cleanup
 * destroys the model.
 */
#include "runner/JetpackController.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace {

// Where the jetpack sits on the bone: against the character's back.
const glm::vec3 kJetpackOffset(-0.037f, 0.149f, 0.0f);

// An empty reference is skipped, so a character without a cape needs no special case.
void SetShown(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* go = part.Get()) go->SetActive(shown);
}

void Fire(const engine::Ref<engine::ParticleSystem>& flame) {
    if (engine::ParticleSystem* ps = flame.Get()) ps->Play();
}

void PutOut(const engine::Ref<engine::ParticleSystem>& flame) {
    if (engine::ParticleSystem* ps = flame.Get()) ps->Stop();
}

}  // namespace

engine::GameObject* JetpackController::CreateJetpack() {
    std::shared_ptr<engine::GameObject> prefab;
    // Loading can fail by an exception or by an empty pointer; both are logged and reach Setup as
    // null.
    try {
        prefab = engine::Resources::LoadTemplate(JetpackPath);
    } catch (const engine::LoadError& e) {
        engine::Log::Error(std::string("Jetpack template '") + JetpackPath + "' cannot be read: " + e.what());
        return nullptr;
    }
    engine::GameObject* jetpack = prefab ? engine::Instantiate(prefab.get()) : nullptr;
    if (jetpack == nullptr) engine::Log::Error(std::string("Jetpack template '") + JetpackPath + "' not found");
    return jetpack;
}

void JetpackController::Setup(engine::Transform*) {
    engine::GameObject* jetpack = Jetpack.Get();
    if (jetpack == nullptr) jetpack = CreateJetpack();
    Jetpack = jetpack;
    // Without a jetpack the cape and isActive stay untouched.
    if (jetpack == nullptr) return;
    if (auto* particles = jetpack->GetComponentInChildren<JetpackParticles>(true)) {
        leftFlame = particles->LeftFlame;
        rightFlame = particles->RightFlame;
    }
    if (engine::Transform* bone = JetpackBone.Get()) {
        // The parent is set first because the local position and rotation are relative to it.
        jetpack->transform()->SetParent(bone, false);
        jetpack->transform()->SetLocalPosition(kJetpackOffset);
        jetpack->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        engine::Log::Error("JetpackController on '" + Name() + "' has no jetpack bone; the jetpack stays unattached");
    }
    // Called even without a bone, so set-up ends with the cape shown and isActive false.
    HideJetpack();
}

void JetpackController::ShowJetpack() {
    if (isActive) return;
    isActive = true;
    SetShown(Cape, false);
    SetShown(Jetpack, true);
}

void JetpackController::HideJetpack() {
    isActive = false;
    SetShown(Cape, true);
    SetShown(Jetpack, false);
}

void JetpackController::Jump() {
    Fire(leftFlame);
    Fire(rightFlame);
    // The time is set, not added: a second jump after 0.3 seconds makes the flames burn 0.7
    // seconds in all.
    burnLeft_ = FlameBurnTime;
}

void JetpackController::Update() {
    // Once the time has run out this returns early, so the flames are stopped once per burn.
    if (burnLeft_ <= 0.0f) return;
    burnLeft_ -= engine::Time::DeltaTime();
    if (burnLeft_ > 0.0f) return;
    // The flames stop feeding; what is already out fades over its own short life.
    PutOut(leftFlame);
    PutOut(rightFlame);
}

void JetpackController::Cleanup() {
    if (engine::GameObject* jetpack = Jetpack.Get()) engine::Destroy(jetpack);
    // With the reference empty, a later Setup creates a new jetpack.
    Jetpack.Reset();
}
