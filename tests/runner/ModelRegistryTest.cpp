/*
 * Checks the registry that maps character, board and glider ids, each with a costume number, to
 * model paths, and the loading behind those entries. Lookups hand out pointers to the registry's
 * own entries; an entry holds a template only after Load, and the Clear and Destroy calls let it
 * go again. Some tests compare paths with the character roster, others load the real models and
 * look at the clips, bones and gear on instantiated copies. The tests over all models and the
 * line-up scene also treat any recent log line as a failure, so a model that loads with complaints
 * does not pass.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/persistence/CharacterData.h"
#include "engine/animation/Animation.h"
#include "runner/HelmetController.h"
#include "runner/JetpackController.h"
#include "runner/PlayerAnimation.h"
#include "runner/ZIZCharaceBikeManager.h"
#include "support/EngineFixture.h"

namespace {

class ModelRegistryTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The component types are registered before any model is loaded, because the tests look
        // for real components such as Animation and HelmetController on the copies.
        app::RegisterAllComponents();
        registry = engine::GameObject::Create("Registry")->AddComponent<ZIZCharaceBikeManager>();
    }
    ZIZCharaceBikeManager* registry = nullptr;
};

TEST_F(ModelRegistryTest, PathsFollowTheRosterIdsAndCostumes) {
    EXPECT_EQ(ZIZCharaceBikeManager::Instance.Get(), registry);
    // A character's model number is its bar position + 1.
    for (const CharacterData* c : CharacterData::CharacterDataList()) {
        const ZIZCharacterAssetData* asset = registry->GetCharacter(c->CharacterId, 0);
        ASSERT_NE(asset, nullptr) << c->Name;
        EXPECT_EQ(asset->Path, "Characters/New Characters/Lumesse " + std::to_string(c->PosOnBar + 1));
        // One look for each price the roster sells her in; the second is her model's "Look 2".
        EXPECT_EQ(registry->GetCharacterCostumeCount(c->CharacterId), static_cast<int>(c->Price.size())) << c->Name;
        if (c->Price.size() > 1) {
            EXPECT_EQ(registry->GetCharacter(c->CharacterId, 1)->Path, asset->Path + " Look 2");
        }
    }
    // Indexed by board id, and the ids do not follow the model numbers: id 1 is "Hoverboard 3" and
    // id 2 is "Hoverboard 2".
    const char* boards[] = {"Hoverboard 1", "Hoverboard 3", "Hoverboard 2", "Hoverboard 4", "Hoverboard 5"};
    for (int id = 0; id < 5; ++id) EXPECT_EQ(registry->GetBike(id, 0)->Path, std::string("Hoverboards/") + boards[id]);
    EXPECT_EQ(registry->GetGlider(0, 0)->Path, "Gliders/Handglider_Boy");
    EXPECT_EQ(registry->GetGlider(13, 0)->Path, "Gliders/Handglider_Rivetpop");
    EXPECT_EQ(registry->GetGlider(15, 0)->Path, "Gliders/Handglider_Santa");
}

TEST_F(ModelRegistryTest, LookupsOutsideTheRegistryYieldNone) {
    // The lookups run while the array is built, one step past the last id or one below zero. A
    // negative costume yields null, unlike a costume number that is too high, which falls back to
    // the base look.
    struct Case {
        const char* what;
        const ZIZCharacterAssetData* asset;
    } cases[] = {
        {"character 8", registry->GetCharacter(8, 0)}, {"character -1", registry->GetCharacter(-1, 0)},
        {"costume -1", registry->GetCharacter(0, -1)}, {"board 5", registry->GetBike(5, 0)},
        {"glider 16", registry->GetGlider(16, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.asset, nullptr) << c.what;
    EXPECT_EQ(registry->GetCharacterCostumeCount(8), 0);
    EXPECT_EQ(registry->GetCharacterCostumeCount(-1), 0);
}

TEST_F(ModelRegistryTest, ACostumeWithoutAModelShowsTheBaseLook) {
    // Violet, Rosetta and Tanya have two looks; a third costume, or a second for anyone else,
    // has no model of its own.
    for (const auto& [id, costume] : {std::pair{0, 2}, std::pair{3, 2}, std::pair{5, 2}, std::pair{1, 1}}) {
        // Compares pointers, so the fallback must be the very entry of costume 0 and not an equal
        // copy. Two nulls would also compare equal, hence the second check.
        EXPECT_EQ(registry->GetCharacter(id, costume), registry->GetCharacter(id, 0)) << id;
        EXPECT_NE(registry->GetCharacter(id, costume), nullptr) << id;
    }
    EXPECT_EQ(registry->GetBike(2, 1), registry->GetBike(2, 0));
}

TEST_F(ModelRegistryTest, EveryModelLoadsAndInstantiates) {
    // An ASSERT in here returns from the lambda alone: a model that fails ends its own list, while
    // the other lists are still loaded. The list is taken by reference, so Load changes the
    // registry's entries.
    auto loadAll = [](ZIZCharaceBikeManager::AssetList& list) {
        for (auto& costumes : list) {
            for (auto& asset : costumes) {
                asset.Load();
                ASSERT_TRUE(asset.IsLoaded()) << asset.Path;
                engine::GameObject* copy = engine::Instantiate(asset.ObjectData());
                ASSERT_NE(copy, nullptr) << asset.Path;
                EXPECT_GT(copy->transform()->ChildCount(), 0) << asset.Path;
            }
        }
    };
    loadAll(registry->m_CharacterAssetData);
    loadAll(registry->m_BikeAssetData);
    loadAll(registry->m_GliderAssetData);
    // Every clip a model names is shipped, and nothing else went wrong.
    for (const auto& line : engine::Log::Recent()) ADD_FAILURE() << line.text;
}

TEST_F(ModelRegistryTest, EveryHeroineCarriesHerClipsAndGear) {
    for (auto& costumes : registry->m_CharacterAssetData) {
        // The first costume is the base look, so the clips and gear are checked once per
        // character.
        ZIZCharacterAssetData& asset = costumes.front();
        SCOPED_TRACE(asset.Path);
        asset.Load();
        engine::GameObject* model = engine::Instantiate(asset.ObjectData());
        ASSERT_NE(model, nullptr);
        auto* clips = model->GetComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
        for (bool board : {false, true}) {
            // The names written as calls depend on this static flag, for example a run clip on
            // foot and a ride clip on the board. The inner list is built anew in each round, after
            // the flag is set, so both sets are looked up.
            PlayerAnimation::onHoverboard = board;
            for (const char* name : {PlayerAnimation::RUN(), PlayerAnimation::MOVE_LEFT(), PlayerAnimation::JUMP2(),
                                     PlayerAnimation::JUMP3(), PlayerAnimation::DOUBLE_JUMP(),
                                     PlayerAnimation::JUMP_DROP(), PlayerAnimation::SLIDE(), PlayerAnimation::SWIM(),
                                     PlayerAnimation::GRIND_RIGHT(), PlayerAnimation::HIT_LARGE()}) {
                EXPECT_NE(clips->GetState(name), nullptr) << name;
            }
        }
        // The flag is static and would carry over into later tests. The names below are plain
        // constants and do not change with it.
        PlayerAnimation::onHoverboard = false;
        for (const char* name : {PlayerAnimation::CHOPPER_START, PlayerAnimation::CHOPPER_FLY, PlayerAnimation::RAMP_RUN,
                                 PlayerAnimation::RAMP_START, PlayerAnimation::END_DEATH_ROCKET, PlayerAnimation::HIT_DUCK,
                                 PlayerAnimation::END_HOVERBOARD}) {
            EXPECT_NE(clips->GetState(name), nullptr) << name;
        }
        EXPECT_FALSE(clips->IsPlaying()) << "a model stands still until the runner plays a clip";
        const auto* helmet = model->GetComponent<HelmetController>();
        ASSERT_NE(helmet, nullptr);
        EXPECT_NE(helmet->HelmetBone.Get(), nullptr);
        EXPECT_NE(helmet->HatHair.Get(), nullptr);
        // A bone reference that still pointed into the template would be non-null too, so the
        // parent chain is what shows that it was moved over to the copy.
        EXPECT_TRUE(helmet->HelmetBone->IsChildOf(model->transform())) << "the copy's own head";
        const auto* jetpack = model->GetComponent<JetpackController>();
        ASSERT_NE(jetpack, nullptr);
        EXPECT_NE(jetpack->JetpackBone.Get(), nullptr);
    }
}

TEST_F(ModelRegistryTest, LoadingOneCharacterAfterClearingDropsTheOther) {
    ZIZCharacterAssetData* first = registry->GetCharacter(0, 0);
    ZIZCharacterAssetData* second = registry->GetCharacter(3, 0);
    first->Load();
    ASSERT_TRUE(first->IsLoaded());
    // The callers' pattern: clear the kind, then load the wanted entry.
    if (!second->IsLoaded()) {
        registry->ClearCharacters();
        second->Load();
    }
    // Clearing works on the whole kind, so the first character is dropped although the load was
    // for another one.
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_TRUE(second->IsLoaded());
    registry->GetBike(0, 0)->Load();
    registry->ClearCharacters();
    EXPECT_TRUE(registry->GetBike(0, 0)->IsLoaded()) << "clearing characters leaves boards";
    registry->DestroyAll();
    EXPECT_FALSE(registry->GetBike(0, 0)->IsLoaded());
    // The registry has let go of its entries by now, so this sweep can throw out the cached
    // template as well.
    engine::Resources::UnloadUnusedAssets();
    EXPECT_FALSE(engine::Resources::TemplateLoaded(second->Path)) << "nothing holds the template any more";
}

TEST_F(ModelRegistryTest, TheLineUpSceneStandsEveryHeroineWithABoard) {
    engine::SceneManager::LoadSceneNow("runner_lineup");
    // Two frames run first, so whatever the scene's components do at their start is done before
    // the stands are searched.
    Frames(2);
    for (int n = 1; n <= 8; ++n) {
        engine::GameObject* stand = engine::World::Get().Find("Stand " + std::to_string(n));
        ASSERT_NE(stand, nullptr) << n;
        EXPECT_NE(stand->transform()->Find("Lumesse " + std::to_string(n)), nullptr) << n;
        bool board = false;
        for (engine::Transform* child : stand->transform()->Children()) {
            // rfind with position 0 is a prefix test: "Hoverboard 3" matches with any number,
            // while a name with the word further in does not.
            board = board || child->gameObject()->Name().rfind("Hoverboard ", 0) == 0;
        }
        EXPECT_TRUE(board) << n;
    }
    for (const auto& line : engine::Log::Recent()) ADD_FAILURE() << line.text;
}

TEST_F(ModelRegistryTest, AMissingModelLogsItsPathAndReadsAsNone) {
    ZIZCharacterAssetData never("Characters/New Characters/Lumesse 99");
    EXPECT_EQ(never.ObjectData(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("[Characters/New Characters/Lumesse 99]"));
    // The log is emptied so that the last check sees the line written by Load and not the one from
    // ObjectData.
    engine::Log::ClearRecent();
    never.Load();
    EXPECT_FALSE(never.IsLoaded());
    EXPECT_TRUE(engine::Log::Contains("Characters/New Characters/Lumesse 99"));
}

}  // namespace
