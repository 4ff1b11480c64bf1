#pragma once

#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UIRoot.h"
#include "menus/MenuFixture.h"
#include "menus/MenuPlay.h"

namespace hudtest {

// The shipped HUD template under a UI root, given to a menu manager whose other screens note
// what happens to them; the tutorial is done and the HUD has started.
class HudTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        app::RegisterAllComponents();
        MenuPlay::PowerupFill::Reset();
        PlayerData::SetCompletedTutorial(true);
        engine::GameObject* root = engine::GameObject::Create("UI Root");
        root->SetLayer(engine::UIRoot::kDefaultLayer);
        root->AddComponent<engine::UIRoot>();
        layout_ = engine::Resources::LoadTemplate("Menus/MenuPlay");
        hud = engine::Instantiate(layout_.get(), root->transform())->GetComponent<MenuPlay>();
        // The manager hides every panel when the scene loads; the HUD's waits for its push.
        hud->Panel->SetActive(false);
        manager->m_MenuPlay = hud;
        Frames(1);
    }

    engine::GameObject* Part(const std::string& path) const {
        engine::Transform* t = hud->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    static bool Shown(const engine::GameObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->ActiveInHierarchy(); }
    static std::string TextOf(const engine::Ref<engine::UIText>& t) { return t ? t->Text() : "<none>"; }

    // A run under way with the HUD on top.
    void StartRun(int distance = 0) {
        GameData::GameState = GameState::Playing;
        GameData::DistanceThisRun = distance;
        manager->PushMenu(hud);
    }

    MenuPlay* hud = nullptr;

private:
    std::shared_ptr<engine::GameObject> layout_;
};

}  // namespace hudtest
