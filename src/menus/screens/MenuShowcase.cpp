/*
 * Builds the character and board models that menu screens display, and fades the music back in.
 * ShowRunModels is the full path: it removes the earlier pair, has Create make each model from the
 * registry, uses Place to hang the board under the character and the character under the holder,
 * and sets the layer last. The class keeps no state; the caller's Models pair links one call to
 * the next, and FadeInMusic runs separately as a routine.
 */
#include "menus/screens/MenuShowcase.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/audio/GameAudioController.h"
#include "foundation/state/GameData.h"
#include "menus/IMenu.h"
#include "runner/HelmetController.h"
#include "runner/ZIZCharaceBikeManager.h"

namespace {

constexpr float kMusicDelay = 2.0f;
constexpr float kMusicRisePerSecond = 0.5f;

bool Showing(const engine::Ref<IMenu>& screen) {
    const IMenu* s = screen.Get();
    return s != nullptr && s->IsActiveAndEnabled() && s->IsPanelShowing();
}

// A delta of 0 during a pause lets the fade's loops keep yielding without their timers moving.
float UnpausedDelta() { return GameData::GameState == GameState::Pause ? 0.0f : engine::Time::DeltaTime(); }

}  // namespace

ZIZCharaceBikeManager* MenuShowcase::Registry(const engine::Ref<ZIZCharaceBikeManager>& named) {
    return named ? named.Get() : ZIZCharaceBikeManager::Instance.Get();
}

engine::GameObject* MenuShowcase::Create(ZIZCharaceBikeManager* registry, Kind kind, int id, int costume,
                                         const char* screen) {
    const char* what = kind == Kind::Character ? "character" : "board";
    ZIZCharacterAssetData* asset = nullptr;
    if (registry != nullptr) asset = kind == Kind::Character ? registry->GetCharacter(id, costume) : registry->GetBike(id, costume);
    // Loading can leave the asset unloaded, so IsLoaded is asked again below. A missing registry,
    // asset or object ends in the same warning and a null result.
    if (asset != nullptr && !asset->IsLoaded()) asset->Load();
    const engine::GameObject* original = asset != nullptr && asset->IsLoaded() ? asset->ObjectData() : nullptr;
    if (original == nullptr) {
        engine::Log::Warning(std::string(screen) + ": no " + what + " model " + std::to_string(id) + " (costume " +
                             std::to_string(costume) + ") in the model registry; the screen shows none");
        return nullptr;
    }
    return engine::Instantiate(original);
}

void MenuShowcase::Place(engine::GameObject* model, const engine::Ref<engine::GameObject>& holder, const glm::vec3& at) {
    if (model == nullptr) return;
    engine::Transform* t = model->transform();
    if (engine::GameObject* h = holder.Get()) t->SetParent(h->transform(), false);
    // Set after the parent, as a local position is measured from whichever parent the model has.
    t->SetLocalPosition(at);
}

void MenuShowcase::ShowRunModels(Models& models, const engine::Ref<ZIZCharaceBikeManager>& named,
                                 const engine::Ref<engine::GameObject>& holder, const glm::quat& turn, const char* screen) {
    if (engine::GameObject* old = models.character.Get()) engine::Destroy(old);
    if (engine::GameObject* old = models.board.Get()) engine::Destroy(old);
    ZIZCharaceBikeManager* registry = Registry(named);
    if (registry != nullptr) registry->ClearCharacters();
    engine::GameObject* character =
        Create(registry, Kind::Character, GameData::CharacterUsedOnRun, GameData::CharacterCostumeUsedOnRun, screen);
    engine::GameObject* board = Create(registry, Kind::Board, GameData::BikeUsedOnRun, GameData::BikeCostumeUsedOnRun, screen);
    // Stored before placing because the board's Place call takes models.character as its holder.
    models.character = character;
    models.board = board;
    // The board rides under the character; a board without its rider stands in the holder.
    engine::GameObject* top = character != nullptr ? character : board;
    Place(top, holder, glm::vec3(0.0f));
    if (character != nullptr) {
        // Only the character is turned; the board follows as its child, while a board on its own
        // keeps the turn it was made with.
        character->transform()->SetLocalRotation(turn);
        Place(board, models.character, glm::vec3(0.0f));
    }
    // Done once the board is attached, so one walk from the top covers both models.
    MoveToLayer(top, kModelLayer);
}

void MenuShowcase::MoveToLayer(engine::GameObject* root, int layer) {
    if (root == nullptr) return;
    root->SetLayer(layer);
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->ChildCount(); ++i) MoveToLayer(t->GetChild(i)->gameObject(), layer);
}

void MenuShowcase::TakeHatOff(engine::GameObject* character) {
    if (character == nullptr) return;
    auto* footballer = character->GetComponentInChildren<HelmetControllerFootballer>(true);
    engine::GameObject* item = footballer != nullptr ? footballer->OptionalItemToDisable.Get() : nullptr;
    if (item == nullptr) return;
    engine::Log::Info("HAT OFF");
    item->SetActive(false);
}

engine::Routine MenuShowcase::FadeInMusic(engine::Ref<IMenu> screen) {
    float t = 0.0f;
    while (t < kMusicDelay) {
        co_await engine::EndOfFrame{};
        if (!Showing(screen)) co_return;
        t += UnpausedDelta();
    }
    // Asked after the delay, so muting the music during those two seconds still counts.
    if (AudioManager::MusicMuted) co_return;
    GameAudioController::ResumeMusic();
    GameAudioController::SetVolume(0.0f);
    float v = 0.0f;
    while (v < 1.0f) {
        co_await engine::EndOfFrame{};
        // At 0.5 per second the volume goes from 0 to 1 in two unpaused seconds.
        v += UnpausedDelta() * kMusicRisePerSecond;
        if (!Showing(screen)) {
            // Leaving with a half-risen volume would keep later music quiet, so it goes to full at
            // once.
            GameAudioController::SetVolume(1.0f);
            co_return;
        }
        GameAudioController::SetVolume(v);
    }
}
